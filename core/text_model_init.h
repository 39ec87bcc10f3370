#pragma once
// Start-up of the text model: the first buffer "main", the hidden listing
// buffers "[List]" and "[Screens]", and the screen "MAIN" with one full
// window on "main", which becomes the current window. FALSE when memory
// runs out (the program then stops).
int text_model_init();
