// For the SDL backend only: the open SDL_ttf font behind a catalogue font.
#pragma once

typedef struct _TTF_Font TTF_Font;

namespace plat {
TTF_Font* font_handle(int font);  // nullptr when it cannot be opened
}
