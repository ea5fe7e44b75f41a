// The browser front end's loop: one World on the page's canvas, paced to 60 frames a second.
#include "runtime/web/page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdlib>

#include "runtime/frame_pacer.h"
#include "runtime/key_map.h"
#include "runtime/pointer_input.h"
#include "runtime/service_settings.h"
#include "runtime/system_clock.h"
#include "runtime/web/page_audio.h"
#include "runtime/web/page_canvas.h"
#include "runtime/web/page_clipboard.h"
#include "runtime/web/page_js.h"
#include "runtime/web/page_storage.h"

namespace ic {

// Everything the page runs on. Made once and kept for the page's life: the browser's
// callbacks reach it through their user-data pointer.
struct Page {
  explicit Page(PageOptions&& o)
      : options(std::move(o)),
        audio(std::move(options.sounds)),
        ads(services.house, options.ad_card, display_now()),
        platform{audio, store, clock, display_now(), ads, portal, &clipboard},
        world(platform, options.sprites ? *options.sprites : no_sprites, options.paths ? *options.paths : no_paths,
              options.world),
        canvas(options.sprites ? *options.sprites : no_sprites, options.fonts) {
    ads.units = services.units;
    platform.notices = "NOTICES.txt beside this page";
    platform.speech = options.speech;
  }

  static Display display_now() {
    Display d;
    page_fit_canvas(&d.width, &d.height);
    d.os_type = 6;
    d.prefers_reduced_motion = page_prefers_reduced_motion() != 0;
    d.touch = page_is_touch() != 0;
    return d;
  }

  void tick();
  void hide();
  void show();
  void pointer_at(double cx, double cy, double& x, double& y) { page_client_to_canvas(cx, cy, &x, &y); }

  PageOptions options;
  SpriteBank no_sprites;
  PathBank no_paths;
  PageAudio audio;
  PageStorage store;
  SystemClock clock;
  ServiceSettings services;  // the defaults: a page has no settings file beside its saves
  HouseAds ads;
  Portal portal;  // no games portal on a page of our own
  PageClipboard clipboard;
  Platform platform;
  World world;
  PageCanvas canvas;
  PointerInput input;

  bool started = false;
  bool hidden = false;
  bool hidden_save_ok = false;  // the save made on hiding went through
  bool saves_changed = false;   // another tab of the game wrote the saves while this one was hidden
  bool closing = false;         // the page is being left (pagehide); the browser may still keep it
  double hidden_at = 0;         // the clock when hidden
  double last_retry = 0;        // when the saves were last asked for (page time, ms)
  static constexpr double kRetryMs = 3000;
  FramePacer pacer;
  std::string dump_text;
};

void Page::tick() {
  page_fit_canvas(&platform.display.width, &platform.display.height);
  double now = emscripten_get_now();
  if (!started) {
    if (!canvas.ready() || !store.ready()) return;  // sprites, fonts and saves first, so the first frame is whole
    world.start();
    started = true;
    pacer.start(now);
  }
  if (world.ended()) return;
  if (hidden) {
    pacer.skip(now);
    return;
  }
  // A tab that another holds the saves from asks again every few seconds.
  if (now - last_retry >= kRetryMs) {
    last_retry = now;
    if (options.hooks.retry) options.hooks.retry(world);
  }
  int due = pacer.due(now), ran = 0;
  for (; ran < due && !world.ended(); ++ran) world.frame(input.take());
  if (world.ended()) {
    emscripten_cancel_main_loop();
    page_game_ended();
    return;
  }
  if (ran > 0) canvas.draw(world.last_frame(), platform.display.width, platform.display.height);
}

// Hidden or closing: save now, since the page may never come back. No frame runs while hidden.
void Page::hide() {
  if (!started || world.ended() || hidden) return;
  hidden = true;
  int written = store.writes(), failed = store.failed_writes();
  if (options.hooks.save) options.hooks.save(world);
  hidden_save_ok = store.writes() > written && store.failed_writes() == failed;
  store.release();  // saved: another tab may write while this one is away
  saves_changed = false;
  hidden_at = clock.now();
}

void Page::show() {
  if (!hidden || closing) return;  // a page on its way out shows nothing more
  hidden = false;
  // The saves hold this run's progress (the save on hiding went through), or newer progress
  // of another tab: read them back. Otherwise play on with what is in memory, which a read
  // would roll back.
  if ((hidden_save_ok || saves_changed) && options.hooks.welcome_back && !world.ended())
    options.hooks.welcome_back(world, clock.now() - hidden_at);
  else if (options.hooks.retry && !world.ended())
    options.hooks.retry(world);  // a tab that could not save asks for the saves again
  hidden_save_ok = saves_changed = false;
  last_retry = emscripten_get_now();
  pacer.skip(emscripten_get_now());
}

namespace {

Page& page_of(void* p) { return *static_cast<Page*>(p); }

void main_loop(void* p) { page_of(p).tick(); }

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* p) {
  Page& page = page_of(p);
  if (page.input.touching()) return EM_FALSE;  // a finger is the pointer now
  double x, y;
  page.pointer_at(static_cast<double>(e->clientX), static_cast<double>(e->clientY), x, y);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button != 0) return EM_FALSE;
      page.input.press(x, y);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (e->button != 0 || !page.input.down()) return EM_FALSE;
      page.input.release(x, y);
      return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE: page.input.move(x, y); return EM_FALSE;
  }
  return EM_FALSE;
}

EM_BOOL on_touch(int type, const EmscriptenTouchEvent* e, void* p) {
  Page& page = page_of(p);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    double x, y;
    page.pointer_at(static_cast<double>(t.clientX), static_cast<double>(t.clientY), x, y);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) page.input.finger_down(t.identifier, x, y);
    else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) page.input.finger_move(t.identifier, x, y);
    else page.input.finger_up(t.identifier, x, y);  // lifted or cancelled
  }
  return EM_TRUE;  // no scrolling, zooming or copied mouse events on the game's canvas
}

EM_BOOL on_key(int, const EmscriptenKeyboardEvent* e, void* p) {
  Page& page = page_of(p);
  if (e->repeat || e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;
  const KeyRow* key = key_on_page(e->code);
  if (!key) key = key_typed(e->key);
  if (!key) return EM_FALSE;
  key->press(page.input);
  return EM_TRUE;
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void* p) {
  if (e->hidden) page_of(p).hide();
  else page_of(p).show();
  return EM_FALSE;
}

}  // namespace

void ask_persistent_storage() { page_store_persist(); }

void run_page(PageOptions options) {
  Page* page = new Page(std::move(options));  // lives as long as the page
  const char* canvas = "#canvas";
  emscripten_set_mousedown_callback(canvas, page, EM_TRUE, on_mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, page, EM_TRUE, on_mouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, page, EM_TRUE, on_mouse);
  emscripten_set_touchstart_callback(canvas, page, EM_TRUE, on_touch);
  emscripten_set_touchmove_callback(canvas, page, EM_TRUE, on_touch);
  emscripten_set_touchend_callback(canvas, page, EM_TRUE, on_touch);
  emscripten_set_touchcancel_callback(canvas, page, EM_TRUE, on_touch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, page, EM_TRUE, on_key);
  emscripten_set_visibilitychange_callback(page, EM_TRUE, on_visibility);
  page_clipboard_start(page);
  page_ready(page);
  emscripten_set_main_loop_arg(main_loop, page, 0, 1);
  __builtin_unreachable();
}

}  // namespace ic

// What the page's own script calls, with the pointer it got from Module.onPageReady.
extern "C" {

// The test hook: the same JSON as the headless driver's `dump`; "null" before the first frame.
EMSCRIPTEN_KEEPALIVE const char* ironclick_dump(void* p) {
  ic::Page& page = ic::page_of(p);
  if (!page.started || !page.options.hooks.dump) return "null";
  page.dump_text = page.options.hooks.dump(page.world);
  return page.dump_text.c_str();
}

// The browser's back navigation: the game's back key.
EMSCRIPTEN_KEEPALIVE void ironclick_back(void* p) { ic::page_of(p).input.back(); }

// The page is being left or put away (pagehide): save, and run nothing more.
EMSCRIPTEN_KEEPALIVE void ironclick_leave(void* p) {
  ic::Page& page = ic::page_of(p);
  page.hide();
  page.closing = true;
}

// The browser brought back a page it had kept (pageshow after pagehide): play on.
EMSCRIPTEN_KEEPALIVE void ironclick_back_again(void* p) {
  ic::Page& page = ic::page_of(p);
  page.closing = false;
  page.show();
}

// Another tab of the game wrote the saves.
EMSCRIPTEN_KEEPALIVE void ironclick_saves_changed(void* p) {
  ic::Page& page = ic::page_of(p);
  if (page.hidden) page.saves_changed = true;
}

// The clipboard's news: a paste, or the answer to a read (`text`, malloc'd by the page's script,
// is freed here); the copy command or key; a read (0) or a write (1) the browser refused.
EMSCRIPTEN_KEEPALIVE void ironclick_pasted(void* p, char* text) {
  ic::Page& page = ic::page_of(p);
  page.clipboard.arrive(text ? text : "");
  std::free(text);
  page.input.paste();
}

EMSCRIPTEN_KEEPALIVE void ironclick_copy(void* p) { ic::page_of(p).input.copy(); }

EMSCRIPTEN_KEEPALIVE void ironclick_clipboard_refused(void* p, int write) {
  ic::page_of(p).input.refused(write ? ic::ClipboardRefusal::write : ic::ClipboardRefusal::read);
}
}
