// The functions of library_page.js, as the C++ side of the web front end calls them.
#pragma once

extern "C" {
void page_fit_canvas(int* w, int* h);
void page_client_to_canvas(double cx, double cy, double* x, double* y);
void page_add_sprite_file(int id, const char* path, double w, double h);
void page_want_begin();  // a picture says which sprite files it has on or near the view
int page_want(int id, int near);  // 1 when the file can be drawn now; `near`: not on the view
int page_stale();        // 1 when the canvas must be drawn again although the picture is the same
int page_assets_ready();
void page_begin(double ox, double oy, double pw, double ph, double scale);
void page_end();
// Starts a picture drawn only inside the canvas rectangle given (the rest stays as it is).
void page_begin_part(double x, double y, double w, double h);
// A sprite the picture shows, left as it is on the canvas: its raster is still in use.
void page_sprite_shown(int id);
// From here on the frame draws only outside the port: the bars beside the view.
void page_surround(double ox, double oy, double pw, double ph);
// `raster` 0: drawn from its image unless it has a raster already.
void page_sprite(int id, double px, double py, double xo, double yo, double xs, double ys, double angle, double alpha,
                 int raster);
void page_add_font(int font, const char* file);
// `ring` > 0: outlined, the ring that many canvas pixels wide in (or, og, ob). `fit` > 0: a
// text wider than that many canvas pixels is drawn in the size that makes it that wide, but
// not smaller than `least` pixels.
void page_text(const char* text, int len, int font, double size, double x, double y, int halign, int valign, int r,
               int g, int b, double alpha, double ring, int or_, int og, int ob, double fit, double least);
void page_rect(double x, double y, double w, double h, int r, int g, int b, double alpha);
// The samples stay where they are for the page's life: the buffer is made from them later.
void page_audio_load(int sound, const short* samples, int frames, int rate);
void page_audio_play(int sound, int priority, int loop, int channels);
void page_audio_gain(int sound, double gain);
void page_audio_master(double gain);
void page_audio_stop_all();
void page_store_open();                             // starts reading the saves
int page_store_ready();                             // 1 once they are read
char* page_store_read(const char* name, int* len);  // malloc'd bytes (*len of them), or null
int page_store_write(const char* name, const char* data, int len);
int page_store_remove(const char* name);
int page_store_claim();
int page_store_holds();
void page_store_release();
int page_store_committed();
void page_store_persist();
char* page_zlib_pack(const char* data, int len, int* size);  // malloc'd stream, or null
int page_zlib_unpack(const char* stream, int len, char* out, int size);
void page_speak(const char* text, int len, int assertive);
int page_clipboard_write(const char* text, int len);
int page_clipboard_read();
void page_clipboard_start(void* page);
int page_prefers_reduced_motion();
int page_is_touch();
void page_ready(void* page);
void page_game_ended();
}
