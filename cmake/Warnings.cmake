# Warnings and sanitizers live here and nowhere else.
add_compile_options(-Wall -Wextra)
if(QW_WERROR)
  add_compile_options(-Werror)
endif()
if(QW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
