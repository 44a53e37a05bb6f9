/*
 * Opens the window, feeds pointer input to the game and runs its steps at a fixed rate until the
 * game ends or the player quits. Start-up goes in a strict order, from the asset catalogue through
 * SDL, window and renderer to the backends and rooms, and shutdown clears the backends before
 * destroying what they draw on. In between, each turn of the loop drains the event queue, turning
 * window positions into play-view ones through sizes cached in Window, then runs the steps that
 * real time has earned and sleeps off most of the rest.
 */
#include "platform/app.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/letterbox.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl_audio.hpp"
#include "platform/sdl_render.hpp"
#include "platform/sound.hpp"

namespace plat {
namespace {

constexpr const char* window_title = "Dungeon Crawler";
// After a stall (a dragged window, a breakpoint) the game does not race to
// catch up; it drops what it cannot do in a few steps.
constexpr int max_catch_up_steps = 5;

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int draw_w = view_width, draw_h = view_height;  // drawable pixels
  int win_w = view_width, win_h = view_height;    // window units (mouse events)

  // Has to run before the first event is handled and again at each size change, because the
  // pointer conversions read these cached sizes. If the renderer cannot tell its output size,
  // pixels are taken to equal window units.
  void measure() {
    SDL_GetWindowSize(window, &win_w, &win_h);
    if (SDL_GetRendererOutputSize(renderer, &draw_w, &draw_h) != 0) {
      draw_w = win_w;
      draw_h = win_h;
    }
    display_set_size(draw_w, draw_h);
  }

  // Drawable pixels to play-view coordinates, through the letterbox.
  void to_view(double dx, double dy, double& vx, double& vy) const {
    // The output size and view 0 are read afresh for each event, so a change to either is followed
    // without another measure().
    int out_w = output_width(), out_h = output_height();
    PixelBox box = letterbox_fit(out_w, out_h, draw_w, draw_h);
    const View& v = view(0);
    ViewPoint p = window_to_view(dx, dy, box, out_w, out_h,
                                 PlayPort{v.port_x, v.port_y, v.port_w, v.port_h, v.w, v.h});
    vx = p.x;
    vy = p.y;
  }
  void mouse_to_view(int mx, int my, double& vx, double& vy) const {
    // Mouse events come in window units, which differ from pixels on a high-DPI display: with
    // win_w 800 and draw_w 1600, sx is 2 and mx 100 becomes pixel 200. A zero window size gives a
    // factor of 1 instead of a division by zero.
    double sx = win_w > 0 ? static_cast<double>(draw_w) / win_w : 1;
    double sy = win_h > 0 ? static_cast<double>(draw_h) / win_h : 1;
    to_view(mx * sx, my * sy, vx, vy);
  }
};

// The window starts at the play view's size, or smaller to fit the
// desktop's height, keeping its shape.
void initial_size(int& w, int& h) {
  w = view_width;
  h = view_height;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h < h) {
    // The product is taken before the integer division so the ratio is not truncated: a 400 x 600
    // view on 450 usable rows would give 450 * 400 / 600 = 300 px of width.
    h = usable.h;
    w = std::max(1, h * view_width / view_height);
  }
}

// One pointer: the left mouse button, or the first finger down.
struct Pointer {
  // `finger` means something only while this is set.
  bool finger_down = false;
  SDL_FingerID finger = 0;
};

// Returns false when the player closed the window.
bool pump_events(Window& win, Pointer& ptr) {
  SDL_Event e;
  double vx = 0, vy = 0;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) win.measure();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as fingers below; skip the mouse copies SDL makes of them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        win.mouse_to_view(e.button.x, e.button.y, vx, vy);
        if (e.type == SDL_MOUSEBUTTONDOWN)
          pointer_press(vx, vy);
        else
          pointer_release(vx, vy);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        win.mouse_to_view(e.motion.x, e.motion.y, vx, vy);
        pointer_move(vx, vy);
        break;
      case SDL_FINGERDOWN:
        // A second finger is ignored, not queued: if the first lifts while the second stays down,
        // the pointer stays up until a new touch begins.
        if (ptr.finger_down) break;
        ptr.finger_down = true;
        ptr.finger = e.tfinger.fingerId;
        // SDL gives finger positions as fractions of the window, so they scale straight to
        // drawable pixels: 0.5 at draw_w 1600 is pixel 800.
        win.to_view(e.tfinger.x * win.draw_w, e.tfinger.y * win.draw_h, vx, vy);
        pointer_press(vx, vy);
        break;
      case SDL_FINGERMOTION:
        if (!ptr.finger_down || e.tfinger.fingerId != ptr.finger) break;
        win.to_view(e.tfinger.x * win.draw_w, e.tfinger.y * win.draw_h, vx, vy);
        pointer_move(vx, vy);
        break;
      case SDL_FINGERUP:
        if (!ptr.finger_down || e.tfinger.fingerId != ptr.finger) break;
        ptr.finger_down = false;
        win.to_view(e.tfinger.x * win.draw_w, e.tfinger.y * win.draw_h, vx, vy);
        pointer_release(vx, vy);
        break;
      default:
        break;
    }
  }
  return true;
}

void run_loop(Window& win) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 step_ticks = freq / steps_per_second;
  // Whole ticks per step lose a fraction each step; carry it so that a
  // second holds exactly 60 steps.
  const Uint64 step_rem = freq % steps_per_second;
  Uint64 last = SDL_GetPerformanceCounter();
  Uint64 acc = 0, acc_rem = 0;
  Pointer ptr;
  while (!game_ended()) {
    if (!pump_events(win, ptr)) break;
    Uint64 now = SDL_GetPerformanceCounter();
    acc += now - last;
    last = now;
    int ran = 0;
    // The end is tested again here so that the step which ends the game is the last one to run.
    while (!game_ended()) {
      // A step costs one extra tick whenever the carried remainder fills up. With freq 1000,
      // step_ticks is 16 and step_rem 40; the carry goes 0, 40, 20, 0, so three steps need 16, 17
      // and 17 ticks, exactly 50.
      Uint64 need = step_ticks + (acc_rem + step_rem >= steps_per_second ? 1 : 0);
      if (acc < need) break;
      // Reached only when there is time for yet another step, so a delay of exactly five steps
      // loses nothing.
      if (ran == max_catch_up_steps) {
        acc = 0;
        break;
      }
      acc -= need;
      acc_rem = (acc_rem + step_rem) % steps_per_second;
      runtime_step();
      ++ran;
    }
    Uint64 left = step_ticks > acc ? step_ticks - acc : 0;
    Uint32 ms = static_cast<Uint32>(left * 1000 / freq);
    // Wakes about a millisecond early, since SDL_Delay may oversleep; the loop then spins until
    // the step is due.
    if (ms > 1) SDL_Delay(ms - 1);
  }
}

}  // namespace

int app_run(const std::function<void()>& register_rooms) {
  std::string error;
  // Done before SDL starts, so a failure here has nothing to tear down.
  if (!assets_load(assets_default_dir(), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();

  Window win;
  int w = 0, h = 0;
  initial_size(w, h);
  win.window = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (win.window) {
    win.renderer =
        SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
  }
  int code = 0;
  // The renderer is also null when the window could not be created, so this one test covers both
  // failures.
  if (!win.renderer) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    code = 1;
  } else {
    auto renderer = std::make_unique<SdlRenderer>(win.renderer, true);
    auto audio = std::make_unique<SdlAudio>();  // silent when there is no device
    render_set_backend(renderer.get());
    audio_set_backend(audio.get());
    runtime_reset();
    // Sets the display size before any room is registered or started.
    win.measure();
    register_rooms();
    runtime_start();
    run_loop(win);
    runtime_reset();
    // The backends are registered as bare pointers, so these are cleared before the objects go.
    // The SdlRenderer in turn goes before the SDL renderer it was built on.
    render_set_backend(nullptr);
    audio_set_backend(nullptr);
    audio.reset();
    renderer.reset();
  }
  fonts_close();
  if (win.renderer) SDL_DestroyRenderer(win.renderer);
  if (win.window) SDL_DestroyWindow(win.window);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return code;
}

}  // namespace plat
