#pragma once
// A field of the editor state set for a while and put back on every way out:
// how runs and lines nest without leaking their modes into their callers.

template <typename T>
class ScopedSetting {
 public:
  ScopedSetting(T& field, T value) : field_(field), saved_(field) { field_ = value; }
  ~ScopedSetting() { field_ = saved_; }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  T& field_;
  T saved_;
};
