// The browser side of the web front end: the canvas 2D context (sprites from the SVG files,
// text in the DejaVu fonts served with the page), Web Audio, the page's storage and its
// life-cycle events. The C++ side calls these functions; all their state lives in Module.page.

mergeInto(LibraryManager.library, {
  $PAGE__deps: ['$FS'],
  $PAGE: {
    get: function () {
      if (!Module.page) {
        var canvas = Module.canvas || document.getElementById('canvas');
        Module.page = {
          canvas: canvas,
          ctx: canvas.getContext('2d', { alpha: false }),
          files: [],        // sprite file id -> its file (see page_add_sprite_file)
          scale: 0,         // canvas pixels per world pixel the rasters are made at
          wants: 0,         // pictures that asked for their images so far
          draws: 0,         // pictures drawn so far
          parts: 0,         // of them, pictures drawn only where they changed
          stale: false,     // the canvas no longer shows the last picture as it should
          fonts: [],        // font index -> { family, ascent, height }
          fontsPending: 0,
          audio: null,      // the AudioContext from the first touch on; false where there is none
          pcm: [],          // sound id -> its samples in the game's memory { ptr, frames, rate }
          sounds: [],       // sound id -> AudioBuffer, once the sound has played
          waitingLoops: [], // loops asked for before the context could run
          gains: [],        // sound id -> gain; a sound never set plays at 1
          master: 1,
          slots: [],        // { source, gain, sound, priority, ends }
          store: null,
          memory: {},       // the store when the page's storage cannot be used
          inputAt: -Infinity,  // the player's last touch, click or key
          begunAt: -Infinity,  // when the last picture was begun
          busyUntil: -Infinity,
          busy: false,      // pictures come fast: big sprites are drawn from rasters
          onLoading: 0,     // images for the view on their way
          nearLoading: 0,   // images near the view on their way
          nearQueue: [],    // files near the view waiting to be decoded
        };
        var p = Module.page;
        // Back from a rest the screens around are wanted again, before the camera can go
        // there: a picture is drawn at once to ask for them.
        ['pointerdown', 'touchstart', 'mousedown', 'keydown', 'wheel'].forEach(function (t) {
          window.addEventListener(t, function () {
            var now = performance.now();
            if (now - p.inputAt > PAGE.kNearRestMs) p.stale = true;
            p.inputAt = now;
          }, { capture: true, passive: true });
        });
      }
      return Module.page;
    },
    // font1 .. font4 as faces of their own, from the files served beside the page.
    addFont: function (p, i, file) {
      var family = 'ironclick-font' + (i + 1);
      p.fonts[i] = { family: family, ascent: 0.93, height: 1.16 };
      if (typeof FontFace === 'undefined' || !document.fonts) return;
      var base = Module.fontBase || 'fonts/';
      var face = new FontFace(family, 'url(' + base + encodeURIComponent(file) + ')');
      p.fontsPending++;
      face.load().then(function (f) {
        document.fonts.add(f);
        PAGE.measureFont(p, i);
        p.fontsPending--;
        p.stale = true;
      }, function (e) {
        console.warn('font ' + file + ' could not load: the browser\'s own stands in', e);
        p.fontsPending--;
      });
    },
    // The face's ascent and line height in font sizes, as the font's own tables give them.
    measureFont: function (p, i) {
      var c = p.ctx, f = p.fonts[i];
      c.font = '100px "' + f.family + '"';
      var m = c.measureText('Hg');
      if (m.fontBoundingBoxAscent > 0) {
        f.ascent = m.fontBoundingBoxAscent / 100;
        f.height = (m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) / 100;
      }
    },
    // Images are decoded while their sprite is on the view or near it, and rasters made
    // while it is drawn; a file neither wanted nor drawn for a while is let go. A drawn SVG
    // image keeps pixels of its own at the size it was drawn, as many as the raster: once the
    // raster is made the image goes. The screens around the view (a decoded SVG keeps a
    // document of its own, up to a megabyte for a whole screen's background) are wanted only
    // while the player plays: after kNearRestMs without a touch or a key only what is on the
    // view is kept, and the first move after such a rest waits a few frames for its images.
    kRasterKeepMs: 1000,
    kImageKeepMs: 3000,
    // A sprite as big as a screen (a raster of 8 MB) is drawn from its image while the page
    // draws few pictures (at rest: the TV's frames), and from a raster, with its image kept,
    // from the moment pictures come within kBusyGapMs of each other (a glide, taps) until
    // kBusyKeepMs after, so that a pause between taps keeps it.
    kBigRaster: 4 * 1024 * 1024,
    // A picture begins: counted, and the page busy when it comes soon after the one before.
    begun: function (p) {
      p.draws++;
      p.stale = false;
      var now = performance.now();
      if (now - p.begunAt < PAGE.kBusyGapMs) p.busyUntil = now + PAGE.kBusyKeepMs;
      p.begunAt = now;
      p.busy = now < p.busyUntil;
    },
    kBusyGapMs: 50,
    kBusyKeepMs: 5000,
    big: function (p, f) { return f.w * f.h * p.scale * p.scale * 4 > PAGE.kBigRaster; },
    kNearRestMs: 20000,
    // Images for the view are decoded at once; those near it wait in a queue while any for
    // the view is on its way, and go a few at a time, so that a glide's first picture never
    // waits behind the screens around it.
    kNearAtOnce: 4,
    decode: function (p, f, near) {
      var data;
      try {
        data = FS.readFile(f.path);
      } catch (e) {
        f.failed = true;
        console.warn('sprite missing: ' + f.path);
        return;
      }
      var img = new Image();
      var url = URL.createObjectURL(new Blob([data], { type: 'image/svg+xml' }));
      f.img = img;
      f.ready = false;
      var settled = false;
      if (near) p.nearLoading++; else p.onLoading++;
      var settle = function () {
        URL.revokeObjectURL(url);
        if (settled) return;
        settled = true;
        if (near) p.nearLoading--; else p.onLoading--;
        PAGE.pump(p);
      };
      img.onload = function () {
        settle();
        if (f.img !== img) return;
        f.ready = true;
        // The last picture was drawn without it.
        if (f.missed === p.draws) p.stale = true;
      };
      img.onerror = function () {
        settle();
        if (f.img !== img) return;
        f.failed = true;
        f.img = null;
        console.warn('sprite would not load: ' + f.path);
      };
      img.src = url;
    },
    pump: function (p) {
      var resting = performance.now() - p.inputAt > PAGE.kNearRestMs;
      while (p.onLoading === 0 && p.nearLoading < PAGE.kNearAtOnce && p.nearQueue.length) {
        var f = p.nearQueue.shift();
        f.queued = false;
        if (!resting && !f.img && !f.raster && !f.failed && f.wanted === p.wants) PAGE.decode(p, f, true);
      }
    },
    dropImage: function (f) {
      if (!f.img) return;
      f.img.onload = f.img.onerror = null;
      f.img.removeAttribute('src');
      f.img = null;
      f.ready = false;
    },
    // The image drawn at w x h pixels, as a bitmap of its own: an ImageBitmap where there is
    // OffscreenCanvas (it keeps only its pixels, where a canvas keeps more, and closing it
    // lets them go at once), else a canvas.
    rasterise: function (p, img, w, h) {
      if (typeof OffscreenCanvas !== 'undefined') {
        var o = p.rasteriser || (p.rasteriser = new OffscreenCanvas(1, 1));
        o.width = w;
        o.height = h;
        o.getContext('2d').drawImage(img, 0, 0, w, h);
        return o.transferToImageBitmap();
      }
      var r = document.createElement('canvas');
      r.width = w;
      r.height = h;
      r.getContext('2d').drawImage(img, 0, 0, w, h);
      return r;
    },
    dropRaster: function (f) {
      if (!f.raster) return;
      if (f.raster.close) f.raster.close();  // its pixels go now, not when it is collected
      else f.raster.width = f.raster.height = 0;
      f.raster = null;
    },
    trim: function (p) {
      var now = performance.now();
      var resting = now - p.inputAt > PAGE.kNearRestMs;
      for (var i = 0; i < p.files.length; i++) {
        var f = p.files[i];
        if (!f) continue;
        if (f.wanted === p.wants && !(resting && f.nearOnly)) f.wantedAt = now;
        if (f.drawn === p.draws) f.drawnAt = now;
        if (f.raster && now - f.drawnAt > PAGE.kRasterKeepMs) PAGE.dropRaster(f);
        if (f.img && now - f.wantedAt > PAGE.kImageKeepMs) PAGE.dropImage(f);
      }
    },
    // The audio context, made at the player's first touch (the browser lets it run only
    // from a touch on), with the looping sounds asked for before it.
    wakeAudio: function (p) {
      if (p.audio === null) {
        var AC = window.AudioContext || window.webkitAudioContext;
        try {
          p.audio = AC ? new AC() : false;
        } catch (e) {
          console.warn('no sound', e);
          p.audio = false;
        }
        if (!p.audio) {
          p.waitingLoops = [];
          return;
        }
        p.masterNode = p.audio.createGain();
        p.masterNode.gain.value = p.master;
        p.masterNode.connect(p.audio.destination);
        // Started on a context the browser may still hold back: they play once it lets go.
        var loops = p.waitingLoops;
        p.waitingLoops = [];
        loops.forEach(function (l) { PAGE.play(p, l.sound, l.priority, true, l.channels); });
      }
      if (p.audio && p.audio.state !== 'running') p.audio.resume();
    },
    // The sound's buffer, made from its samples in the game's memory when it first plays.
    buffer: function (p, sound) {
      var b = p.sounds[sound];
      if (b) return b;
      var s = p.pcm[sound];
      b = p.audio.createBuffer(2, Math.max(1, s.frames), s.rate);
      var l = b.getChannelData(0), r = b.getChannelData(1);
      var base = s.ptr >> 1;
      for (var i = 0; i < s.frames; i++) {
        l[i] = HEAP16[base + 2 * i] / 32768;
        r[i] = HEAP16[base + 2 * i + 1] / 32768;
      }
      return (p.sounds[sound] = b);
    },
    // Plays on one of `channels` voices: a free one, else the one of lowest priority if that
    // is at most this one's; else the sound is dropped.
    play: function (p, sound, priority, loop, channels) {
      var now = p.audio.currentTime;
      p.slots = p.slots.filter(function (s) { return s.loop || s.ends > now; });
      if (p.slots.length >= channels) {
        var low = 0;
        for (var i = 1; i < p.slots.length; i++) if (p.slots[i].priority < p.slots[low].priority) low = i;
        if (p.slots[low].priority > priority) return;
        try { p.slots[low].source.stop(); } catch (e) {}
        p.slots.splice(low, 1);
      }
      var src = p.audio.createBufferSource();
      src.buffer = PAGE.buffer(p, sound);
      src.loop = !!loop;
      var g = p.audio.createGain();
      g.gain.value = p.gains[sound] === undefined ? 1 : p.gains[sound];
      src.connect(g);
      g.connect(p.masterNode);
      src.start();
      p.slots.push({ source: src, gain: g, sound: sound, priority: priority, loop: !!loop, ends: now + src.buffer.duration });
    },
    storage: function (p) {
      if (p.store === null) {
        try {
          var s = window.localStorage;
          var probe = 'ironclick/.probe';
          s.setItem(probe, '1');
          s.removeItem(probe);
          p.store = s;
        } catch (e) {
          console.warn('no page storage: progress lasts only while the page is open', e);
          p.store = false;
        }
      }
      return p.store;
    },
    // The lines of a laid-out text `t` (see page_text), block top at `top`, in one colour.
    lines: function (c, t, x, top, colour) {
      c.font = t.font;
      c.textAlign = t.align;
      c.textBaseline = 'alphabetic';
      c.fillStyle = colour;
      for (var i = 0; i < t.lines.length; i++)
        if (t.lines[i].length) c.fillText(t.lines[i], x, Math.round(top + i * t.line + t.ascent));
    },
    // The text's ring in `outline`, eight copies `ring` pixels out, then its face over it.
    ringed: function (c, t, x, top, outline, ring) {
      var around = [[-1, -1], [0, -1], [1, -1], [-1, 0], [1, 0], [-1, 1], [0, 1], [1, 1]];
      for (var k = 0; k < around.length; k++)
        PAGE.lines(c, t, x + around[k][0] * ring, top + around[k][1] * ring, outline);
      PAGE.lines(c, t, x, top, t.face);
    },
    // The clipboard's news for the game (`game`: its page object, from page_clipboard_start).
    pasted: function (p, text) {
      if (p.game) Module._ironclick_pasted(p.game, PAGE.text(text));
    },
    refused: function (p, write, e) {
      console.warn(write ? 'the browser refused to copy the save' : 'the browser refused to read the clipboard', e);
      if (p.game) Module._ironclick_clipboard_refused(p.game, write ? 1 : 0);
      if (!write && Module.offerPasteBox) Module.offerPasteBox();
    },
    // The old copy command, for pages the asynchronous clipboard is closed to (plain http
    // away from this machine): it answers at once.
    copyCommand: function (p, text) {
      var area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      var had = document.activeElement;
      document.body.appendChild(area);
      area.select();
      var ok = false;
      p.copying = true;  // the copy event this fires is ours, not the player's
      try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
      p.copying = false;
      document.body.removeChild(area);
      if (had && had.focus) had.focus();
      return ok;
    },
    key: function (namePtr) { return 'ironclick/' + UTF8ToString(namePtr); },
    // A file's bytes as the page keeps them: text where they are UTF-8 (NUL bytes and all),
    // else the bytes themselves, so that a damaged file is kept whole.
    bytesToValue: function (ptr, len) {
      var bytes = HEAPU8.slice(ptr, ptr + len);
      try {
        return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
      } catch (e) {
        return bytes;
      }
    },
    // A kept value into malloc'd bytes, with their count in *lenPtr.
    valueToBytes: function (v, lenPtr) {
      var n, ptr;
      if (typeof v === 'string') {
        n = lengthBytesUTF8(v);
        ptr = _malloc(n + 1);
        stringToUTF8(v, ptr, n + 1);
      } else {
        n = v.length;
        ptr = _malloc(n + 1);
        HEAPU8.set(v, ptr);
      }
      HEAP32[lenPtr >> 2] = n;
      return ptr;
    },
    // Saves an earlier version kept in localStorage, moved into IndexedDB once; a file the
    // database holds already stays as it is there.
    moveOldSaves: function (p) {
      var s = PAGE.storage(p);
      if (!s) return;
      var mark = 'ironclick/.moved';
      try {
        if (s.getItem(mark) === '1') return;
        var names = [];
        for (var i = 0; i < s.length; i++) {
          var k = s.key(i);
          if (k && k.indexOf('ironclick/') === 0 && k.charAt(10) !== '.') names.push(k);
        }
        var tx = p.db.transaction('files', 'readwrite', { durability: 'strict' });
        var files = tx.objectStore('files');
        names.forEach(function (k) {
          var v = s.getItem(k);
          if (v === null || k in p.memory) return;
          p.memory[k] = v;
          files.put(v, k);
        });
        tx.oncomplete = function () {
          try {
            s.setItem(mark, '1');
            names.forEach(function (k) { s.removeItem(k); });
          } catch (e) {}
        };
      } catch (e) {
        console.warn('the saves in localStorage could not be moved', e);
      }
    },
    // The writer's lease given up, if this page holds it.
    release: function (p) {
      var s = PAGE.storage(p);
      p.holding = false;
      if (!s) return;
      try {
        var h = JSON.parse(s.getItem('ironclick/.writer'));
        if (h && h.id === p.writerId) s.removeItem('ironclick/.writer');
      } catch (e) {}
    },
    text: function (s) {
      var n = lengthBytesUTF8(s) + 1;
      var ptr = _malloc(n);
      stringToUTF8(s, ptr, n);
      return ptr;
    },
  },

  // --- the canvas -------------------------------------------------------------------------

  // Sizes the canvas's pixels to its place on the page times the screen's pixel density and
  // writes them to *w, *h.
  page_fit_canvas__deps: ['$PAGE'],
  page_fit_canvas: function (wPtr, hPtr) {
    var p = PAGE.get();
    var r = p.canvas.getBoundingClientRect();
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    if (p.canvas.width !== w || p.canvas.height !== h) {
      p.canvas.width = w;
      p.canvas.height = h;
      p.stale = true;  // a canvas given a new size is blank
    }
    HEAP32[wPtr >> 2] = w;
    HEAP32[hPtr >> 2] = h;
  },

  // A point of the page's client area (CSS pixels) in canvas pixels.
  page_client_to_canvas__deps: ['$PAGE'],
  page_client_to_canvas: function (cx, cy, xPtr, yPtr) {
    var p = PAGE.get();
    var r = p.canvas.getBoundingClientRect();
    var kx = r.width > 0 ? p.canvas.width / r.width : 1, ky = r.height > 0 ? p.canvas.height / r.height : 1;
    HEAPF64[xPtr >> 3] = (cx - r.left) * kx;
    HEAPF64[yPtr >> 3] = (cy - r.top) * ky;
  },

  // A sprite frame's SVG file among the packaged files, decoded by the browser when first
  // wanted. `wanted` and `drawn` are the last picture that wanted it and that drew it.
  page_add_sprite_file__deps: ['$PAGE'],
  page_add_sprite_file: function (id, pathPtr, w, h) {
    var p = PAGE.get();
    p.files[id] = {
      path: UTF8ToString(pathPtr), w: w, h: h, img: null, ready: false, failed: false, raster: null,
      wanted: -1, drawn: -1, missed: -1, wantedAt: 0, drawnAt: 0, nearOnly: false, queued: false,
    };
    if (!p.trimming) p.trimming = setInterval(function () { PAGE.trim(p); }, 500);
  },

  // A picture is about to say which images it wants.
  page_want_begin__deps: ['$PAGE'],
  page_want_begin: function () { PAGE.get().wants++; },

  // The picture has the sprite file on the view, or near it (`near` 1): it is decoded if it
  // is not yet. 1 when it can be drawn now (or never will be: it would not load).
  page_want__deps: ['$PAGE'],
  page_want: function (id, near) {
    var p = PAGE.get();
    var f = p.files[id];
    if (!f || f.failed) return 1;
    var now = performance.now();
    var resting = near && now - p.inputAt > PAGE.kNearRestMs;
    if (f.wanted !== p.wants) f.nearOnly = true;
    if (!near) f.nearOnly = false;
    f.wanted = p.wants;
    if (!(resting && f.nearOnly)) f.wantedAt = now;
    if (f.raster) return 1;
    if (!f.img && !near) PAGE.decode(p, f, false);
    else if (!f.img && !resting && !f.queued) {
      f.queued = true;
      p.nearQueue.push(f);
      PAGE.pump(p);
    }
    return f.ready || f.failed ? 1 : 0;
  },

  // 1 when the canvas must be drawn again although the picture is the same: it was given a
  // new size, or an image or a font the last picture lacked has come.
  page_stale__deps: ['$PAGE'],
  page_stale: function () { return PAGE.get().stale ? 1 : 0; },

  page_add_font__deps: ['$PAGE'],
  page_add_font: function (i, filePtr) {
    PAGE.addFont(PAGE.get(), i, UTF8ToString(filePtr));
  },

  // 1 once the fonts are in (the sprites come as the pictures want them).
  page_assets_ready__deps: ['$PAGE'],
  page_assets_ready: function () {
    return PAGE.get().fontsPending === 0 ? 1 : 0;
  },

  // Starts a frame: black everywhere, then only the port (the view's place) is drawn on.
  // `scale` is canvas pixels per world pixel; sprites are rasterised at it once.
  page_begin__deps: ['$PAGE'],
  page_begin: function (ox, oy, pw, ph, scale) {
    var p = PAGE.get();
    if (Module.onFirstFrame) { Module.onFirstFrame(); Module.onFirstFrame = null; }
    PAGE.begun(p);
    var c = p.ctx;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = '#000';
    c.fillRect(0, 0, p.canvas.width, p.canvas.height);
    c.save();
    c.beginPath();
    c.rect(ox, oy, pw, ph);
    c.clip();
    if (scale !== p.scale) {
      p.scale = scale;
      for (var i = 0; i < p.files.length; i++) if (p.files[i]) PAGE.dropRaster(p.files[i]);
    }
  },

  page_begin_part__deps: ['$PAGE'],
  page_begin_part: function (x, y, w, h) {
    var p = PAGE.get();
    PAGE.begun(p);
    p.parts++;
    var c = p.ctx;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
    c.fillStyle = '#000';
    c.fillRect(x, y, w, h);
  },

  page_sprite_shown__deps: ['$PAGE'],
  page_sprite_shown: function (id) {
    var p = PAGE.get();
    var f = p.files[id];
    if (f && f.raster && f.drawn === p.draws - 1) {
      f.drawn = p.draws;
      f.drawnAt = performance.now();
    }
  },

  page_surround__deps: ['$PAGE'],
  page_surround: function (ox, oy, pw, ph) {
    var p = PAGE.get(), c = p.ctx;
    c.restore();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.save();
    c.beginPath();
    c.rect(0, 0, p.canvas.width, p.canvas.height);
    c.rect(ox, oy, pw, ph);
    c.clip('evenodd');
  },

  page_end__deps: ['$PAGE'],
  page_end: function () {
    var c = PAGE.get().ctx;
    c.restore();
    c.setTransform(1, 0, 0, 1, 0, 0);
  },

  // A sprite frame with its origin at canvas point (px, py): sprite pixel (u, v) lands at
  // (px, py) + rotate(angle) * (xs * (u - xo), ys * (v - yo)) * scale; the angle turns
  // counter-clockwise on the screen. With `raster` 0 it is drawn from its image, and a raster
  // it has is used only until the image is there, and then let go.
  page_sprite__deps: ['$PAGE'],
  page_sprite: function (id, px, py, xo, yo, xs, ys, angle, alpha, raster) {
    var p = PAGE.get();
    var f = p.files[id];
    if (!f) return;
    if (raster && !p.busy && PAGE.big(p, f)) raster = 0;
    var r = raster || !f.ready ? f.raster : f.img;
    if (!r && !f.ready) {
      if (!f.failed) f.missed = p.draws;
      return;
    }
    if (raster) {
      f.drawn = p.draws;
      f.drawnAt = performance.now();
    }
    if (!r) {
      // Once per scale while it is drawn: the browser draws the vector at the size it is shown.
      r = PAGE.rasterise(p, f.img, Math.max(1, Math.round(f.w * p.scale)), Math.max(1, Math.round(f.h * p.scale)));
      f.raster = r;
      if (!PAGE.big(p, f)) PAGE.dropImage(f);
    }
    var c = p.ctx;
    c.globalAlpha = alpha;
    if (angle === 0 && xs > 0 && ys > 0) {
      c.setTransform(1, 0, 0, 1, 0, 0);
      var k = p.scale;
      c.drawImage(r, Math.round(px - xo * xs * k), Math.round(py - yo * ys * k), f.w * xs * k, f.h * ys * k);
      return;
    }
    c.setTransform(1, 0, 0, 1, px, py);
    c.rotate(-angle * Math.PI / 180);
    c.scale(xs * p.scale, ys * p.scale);
    c.drawImage(r, -xo, -yo, f.w, f.h);
    c.setTransform(1, 0, 0, 1, 0, 0);
  },

  // A text anchored at canvas point (x, y): "#" and line feeds start new lines, each line is
  // aligned on its own, the block as a whole (0 top, 1 middle, 2 bottom). With `ring` > 0 it
  // is outlined: the face ringed by eight copies `ring` pixels out in the outline colour. With
  // `fit` > 0 a text wider than `fit` pixels is drawn in the smaller size that makes it so wide,
  // but no smaller than `least` pixels.
  page_text__deps: ['$PAGE'],
  page_text: function (ptr, len, font, size, x, y, halign, valign, r, g, b, alpha, ring, or, og, ob, fit, least) {
    var p = PAGE.get();
    var f = p.fonts[font];
    if (!f) return;
    var c = p.ctx;
    var lines = UTF8ToString(ptr, len).split(/[#\n]/);
    if (fit > 0) {
      c.font = size + 'px "' + f.family + '", sans-serif';
      var widest = 0;
      for (var l = 0; l < lines.length; l++) widest = Math.max(widest, c.measureText(lines[l]).width);
      if (widest > fit) size = Math.max(size * fit / widest, least);  // never below kSmallestFitShare of the normal
    }
    var t = {
      lines: lines,
      font: size + 'px "' + f.family + '", sans-serif',
      align: halign === 0 ? 'left' : halign === 1 ? 'center' : 'right',
      line: f.height * size,
      ascent: f.ascent * size,
      face: 'rgb(' + r + ',' + g + ',' + b + ')',
    };
    var top = y - (valign === 1 ? t.lines.length * t.line / 2 : valign === 2 ? t.lines.length * t.line : 0);
    c.setTransform(1, 0, 0, 1, 0, 0);
    if (!(ring > 0)) {
      c.globalAlpha = alpha;
      PAGE.lines(c, t, x, top, t.face);
      return;
    }
    var outline = 'rgb(' + or + ',' + og + ',' + ob + ')';
    if (alpha >= 1) {
      c.globalAlpha = 1;
      PAGE.ringed(c, t, x, top, outline, ring);
      return;
    }
    // Faded: ring and face composed opaque on a canvas of their own, then laid down at the
    // text's opacity, so the ring never darkens the face.
    var o = p.ringCanvas || (p.ringCanvas = document.createElement('canvas'));
    var oc = o.getContext('2d');
    oc.font = t.font;
    var w = 0;
    for (var i = 0; i < t.lines.length; i++) w = Math.max(w, oc.measureText(t.lines[i]).width);
    var pad = ring + 2;
    var left = halign === 0 ? x : halign === 1 ? x - w / 2 : x - w;
    var ox = Math.floor(left - pad), oy = Math.floor(top - pad);
    var bw = Math.ceil(w + 2 * pad) + 1, bh = Math.ceil(t.lines.length * t.line + 2 * pad) + 1;
    if (o.width < bw || o.height < bh) {
      o.width = Math.max(o.width, bw);
      o.height = Math.max(o.height, bh);
    }
    oc.setTransform(1, 0, 0, 1, 0, 0);
    oc.globalAlpha = 1;
    oc.clearRect(0, 0, bw, bh);
    PAGE.ringed(oc, t, x - ox, top - oy, outline, ring);
    c.globalAlpha = alpha;
    c.drawImage(o, 0, 0, bw, bh, ox, oy, bw, bh);
  },

  page_rect__deps: ['$PAGE'],
  page_rect: function (x, y, w, h, r, g, b, alpha) {
    var c = PAGE.get().ctx;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = alpha;
    c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    c.fillRect(x, y, w, h);
  },

  // --- sound ------------------------------------------------------------------------------

  // A synthesised sound: `frames` stereo frames of interleaved 16-bit samples at `rate`, which
  // stay in the game's memory. Browsers play nothing before the player's first touch, so the
  // audio context is made then, and a sound's buffer (twice the samples' size, as floats) only
  // when the sound first plays.
  page_audio_load__deps: ['$PAGE'],
  page_audio_load: function (sound, ptr, frames, rate) {
    var p = PAGE.get();
    p.pcm[sound] = { ptr: ptr, frames: frames, rate: rate };
    if (p.waking) return;
    p.waking = function () { PAGE.wakeAudio(p); };
    ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function (t) {
      window.addEventListener(t, p.waking, { capture: true, passive: true });
    });
  },

  // Plays on one of `channels` voices (see PAGE.play).
  page_audio_play__deps: ['$PAGE'],
  page_audio_play: function (sound, priority, loop, channels) {
    var p = PAGE.get();
    if (!p.pcm[sound]) return;
    // Before the first touch the browser holds sound back: one-shot sounds would all burst
    // out at once when it lets go, so only the looping music waits for it.
    if (!p.audio) {
      if (loop && p.audio === null) p.waitingLoops.push({ sound: sound, priority: priority, channels: channels });
      return;
    }
    if (p.audio.state !== 'running' && !loop) return;
    PAGE.play(p, sound, priority, loop, channels);
  },

  page_audio_gain__deps: ['$PAGE'],
  page_audio_gain: function (sound, gain) {
    var p = PAGE.get();
    p.gains[sound] = gain;
    p.slots.forEach(function (s) { if (s.sound === sound) s.gain.gain.value = gain; });
  },

  page_audio_master__deps: ['$PAGE'],
  page_audio_master: function (gain) {
    var p = PAGE.get();
    p.master = gain;
    if (p.masterNode) p.masterNode.gain.value = gain;
  },

  page_audio_stop_all__deps: ['$PAGE'],
  page_audio_stop_all: function () {
    var p = PAGE.get();
    p.slots.forEach(function (s) { try { s.source.stop(); } catch (e) {} });
    p.slots = [];
    p.waitingLoops = [];
  },

  // --- the page's storage -----------------------------------------------------------------

  // The saves live in IndexedDB, one entry a file, each write a transaction of strict
  // durability (on disk when it completes). The page reads them all once before the game
  // starts and keeps them in memory, so the game's reads are at once. Where IndexedDB cannot
  // be opened, localStorage holds them as an earlier version kept them; saves of that version
  // are moved over once. Other tabs of the game hear of every write.
  page_store_open__deps: ['$PAGE'],
  page_store_open: function () {
    var p = PAGE.get();
    if (p.storeState) return;
    p.storeState = 'opening';
    p.committed = 0;
    p.writesPending = 0;
    var done = function (mode) {
      if (p.storeState === 'ready') return;
      p.storeMode = mode;
      p.storeState = 'ready';
      if (typeof BroadcastChannel !== 'undefined') {
        try {
          p.channel = new BroadcastChannel('ironclick-saves');
          p.channel.onmessage = function (e) {
            var m = e.data || {};
            if (typeof m.key !== 'string') return;
            if (m.removed) delete p.memory[m.key]; else if (typeof m.value === 'string') p.memory[m.key] = m.value;
            if (p.game && m.key === 'ironclick/Save.sav') Module._ironclick_saves_changed(p.game);
          };
        } catch (e) { p.channel = null; }
      }
    };
    var idb = null;
    try { idb = window.indexedDB; } catch (e) { idb = null; }
    if (!idb) { done('local'); return; }
    var req;
    try { req = idb.open('ironclick', 1); } catch (e) { done('local'); return; }
    req.onupgradeneeded = function () { req.result.createObjectStore('files'); };
    req.onerror = function () { console.warn('no IndexedDB: saves go to localStorage', req.error); done('local'); };
    // A database that never answers must not keep the game from starting.
    setTimeout(function () {
      if (p.storeState !== 'ready') console.warn('IndexedDB did not answer: saves go to localStorage');
      done('local');
    }, 5000);
    req.onsuccess = function () {
      var db = req.result;
      if (p.storeState === 'ready') { db.close(); return; }  // too late: localStorage has them
      var files = {};
      try {
        var tx = db.transaction('files', 'readonly');
        var cursor = tx.objectStore('files').openCursor();
        cursor.onsuccess = function () {
          var c = cursor.result;
          if (!c) return;
          if (typeof c.key === 'string' && typeof c.value === 'string') files[c.key] = c.value;
          c.continue();
        };
        tx.oncomplete = function () {
          if (p.storeState === 'ready') { db.close(); return; }
          p.db = db;
          p.memory = files;
          PAGE.moveOldSaves(p);
          done('idb');
        };
        tx.onerror = function () { console.warn('IndexedDB could not be read', tx.error); done('local'); };
      } catch (e) {
        console.warn('IndexedDB could not be read', e);
        done('local');
      }
    };
  },

  // 1 once the saves are read (from wherever they are kept).
  page_store_ready__deps: ['$PAGE'],
  page_store_ready: function () { return PAGE.get().storeState === 'ready' ? 1 : 0; },

  page_store_read__deps: ['$PAGE', 'malloc'],
  page_store_read: function (namePtr, lenPtr) {
    var p = PAGE.get();
    var k = PAGE.key(namePtr);
    var v = null;
    if (p.storeMode === 'idb') {
      v = k in p.memory ? p.memory[k] : null;
    } else {
      var s = PAGE.storage(p);
      try { v = s ? s.getItem(k) : (k in p.memory ? p.memory[k] : null); } catch (e) { v = null; }
    }
    return v === null ? 0 : PAGE.valueToBytes(v, lenPtr);
  },

  // One write: the value is replaced whole or not at all. 1 when it was stored (in IndexedDB:
  // handed to a transaction, which commits within milliseconds).
  page_store_write__deps: ['$PAGE'],
  page_store_write: function (namePtr, dataPtr, len) {
    var p = PAGE.get();
    var k = PAGE.key(namePtr);
    var v = PAGE.bytesToValue(dataPtr, len);
    if (p.storeMode === 'idb') {
      try {
        var tx = p.db.transaction('files', 'readwrite', { durability: 'strict' });
        tx.objectStore('files').put(v, k);
        p.writesPending++;
        tx.oncomplete = function () {
          p.writesPending--;
          p.committed++;
          if (p.channel) p.channel.postMessage({ key: k, value: v });
        };
        tx.onabort = function () {
          p.writesPending--;
          console.warn('could not save ' + k, tx.error);
        };
        p.memory[k] = v;
        return 1;
      } catch (e) {
        console.warn('could not save ' + k, e);
        return 0;
      }
    }
    var s = PAGE.storage(p);
    if (typeof v !== 'string') v = String.fromCharCode.apply(null, v);  // localStorage keeps text: the bytes one a character
    try {
      if (s) s.setItem(k, v); else p.memory[k] = v;
      return 1;
    } catch (e) {
      console.warn('could not save ' + k, e);
      return 0;
    }
  },

  page_store_remove__deps: ['$PAGE'],
  page_store_remove: function (namePtr) {
    var p = PAGE.get();
    var k = PAGE.key(namePtr);
    if (p.storeMode === 'idb') {
      var had = k in p.memory;
      try {
        var tx = p.db.transaction('files', 'readwrite', { durability: 'strict' });
        tx.objectStore('files').delete(k);
        tx.oncomplete = function () { if (p.channel) p.channel.postMessage({ key: k, removed: true }); };
      } catch (e) {
        return 0;
      }
      delete p.memory[k];
      return had ? 1 : 0;
    }
    var s = PAGE.storage(p);
    try {
      var was = s ? s.getItem(k) !== null : k in p.memory;
      if (s) s.removeItem(k); else delete p.memory[k];
      return was ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  // The saves' one writer among the tabs of the game: a lease in localStorage that the holder
  // renews every two seconds while it is in sight and gives up when it hides or closes. A
  // lease not renewed for ten seconds (a tab that died) is free to take. 1 when this page holds
  // it; a tab refused asks again.
  page_store_claim__deps: ['$PAGE'],
  page_store_claim: function () {
    var p = PAGE.get();
    var s = PAGE.storage(p);
    if (!s) return 1;  // no storage shared between tabs: nobody to share with
    var key = 'ironclick/.writer';
    if (!p.writerId) p.writerId = Date.now().toString(36) + Math.random().toString(36).slice(2);
    var take = function () {
      try {
        s.setItem(key, JSON.stringify({ id: p.writerId, at: Date.now() }));
        return true;
      } catch (e) {
        return false;
      }
    };
    var held = null;
    try { held = JSON.parse(s.getItem(key)); } catch (e) { held = null; }
    var fresh = held && typeof held.at === 'number' && Math.abs(Date.now() - held.at) < 10000;
    if (fresh && held.id !== p.writerId) return 0;
    if (!take()) return 1;  // a storage that takes no writes: the saves will say
    p.holding = true;
    if (!p.renew) {
      p.renew = setInterval(function () {
        if (!p.holding || document.hidden) return;
        var h = null;
        try { h = JSON.parse(s.getItem(key)); } catch (e) { h = null; }
        if (!h || h.id === p.writerId) take();
      }, 2000);
      window.addEventListener('pagehide', function () { PAGE.release(p); });
    }
    return 1;
  },

  // Whether this page still holds the lease it took (none taken counts as held).
  page_store_holds__deps: ['$PAGE'],
  page_store_holds: function () {
    var p = PAGE.get();
    var s = PAGE.storage(p);
    if (!s || !p.holding) return 1;
    var h = null;
    try { h = JSON.parse(s.getItem('ironclick/.writer')); } catch (e) { h = null; }
    return !h || h.id === p.writerId ? 1 : 0;
  },

  // Hidden or closed: the lease is given up at once, so another tab may write.
  page_store_release__deps: ['$PAGE'],
  page_store_release: function () { PAGE.release(PAGE.get()); },

  // Asks the browser to keep the saves even when it runs short of room (once a run is worth
  // keeping: after the first purchase).
  page_store_persist: function () {
    try {
      if (navigator.storage && navigator.storage.persist)
        navigator.storage.persist().then(function (kept) {
          if (!kept) console.warn('the browser may clear the saves when it runs short of room');
        }, function () {});
    } catch (e) {}
  },

  // Writes handed to IndexedDB so far that have reached the disk.
  page_store_committed__deps: ['$PAGE'],
  page_store_committed: function () { return PAGE.get().committed || 0; },

  // --- the zlib stream format, through pako ----------------------------------------------

  // The stream of `len` bytes, malloc'd, its size in *size; 0 where pako is missing.
  page_zlib_pack__deps: ['malloc'],
  page_zlib_pack: function (ptr, len, sizePtr) {
    if (typeof pako === 'undefined') return 0;
    var out;
    try { out = pako.deflate(HEAPU8.slice(ptr, ptr + len), { level: 9 }); } catch (e) { return 0; }
    var to = _malloc(Math.max(1, out.length));
    if (!to) return 0;
    HEAPU8.set(out, to);
    HEAP32[sizePtr >> 2] = out.length;
    return to;
  },

  // Unpacks into `size` bytes at `out`: 1 where the stream is whole, passes its check and
  // holds exactly `size` bytes. It stops at once past `size`, so no stream can fill memory.
  page_zlib_unpack: function (ptr, len, out, size) {
    if (typeof pako === 'undefined') return 0;
    var got = 0, over = {};
    var inflator = new pako.Inflate({ chunkSize: 16384 });
    inflator.onData = function (chunk) {
      if (got + chunk.length > size) throw over;
      HEAPU8.set(chunk, out + got);
      got += chunk.length;
    };
    try {
      inflator.push(HEAPU8.slice(ptr, ptr + len), true);
    } catch (e) {
      return 0;
    }
    return inflator.ended && inflator.err === 0 && got === size ? 1 : 0;
  },

  // --- speech -----------------------------------------------------------------------------

  // A line for a screen reader: added to the page's polite live region, or to its assertive
  // one for a question. Each line is an element of its own, so that two lines of one frame
  // are both read; the last few stay, older ones go.
  page_speak: function (ptr, len, assertive) {
    var region = document.getElementById(assertive ? 'asked' : 'said');
    if (!region) return;
    var line = document.createElement('p');
    line.textContent = UTF8ToString(ptr, len);
    region.appendChild(line);
    while (region.childNodes.length > 4) region.removeChild(region.firstChild);
  },

  // --- the clipboard ----------------------------------------------------------------------

  // Puts the text on the clipboard: the browser's asynchronous clipboard, whose refusal
  // reaches the game later, or else the old copy command. 1 when the write went or is under
  // way, 0 where the page has no clipboard to write to.
  page_clipboard_write__deps: ['$PAGE'],
  page_clipboard_write: function (ptr, len) {
    var p = PAGE.get();
    var text = UTF8ToString(ptr, len);
    if (Module.offerDownload) Module.offerDownload(text);  // the same line, as a file
    var clip = navigator.clipboard;
    if (clip && clip.writeText) {
      try {
        clip.writeText(text).catch(function (e) { PAGE.refused(p, true, e); });
        return 1;
      } catch (e) {
        return PAGE.copyCommand(p, text) ? 1 : 0;
      }
    }
    return PAGE.copyCommand(p, text) ? 1 : 0;
  },

  // Asks the browser for the clipboard's text, which comes to the game as a paste. 1 when it
  // was asked, 0 where the page may read no clipboard.
  page_clipboard_read__deps: ['$PAGE'],
  page_clipboard_read: function () {
    var p = PAGE.get();
    var clip = navigator.clipboard;
    var box = function () { if (Module.offerPasteBox) Module.offerPasteBox(); return 0; };
    if (!clip || !clip.readText) return box();
    try {
      clip.readText().then(function (t) { PAGE.pasted(p, t); }, function (e) { PAGE.refused(p, false, e); });
    } catch (e) {
      return box();
    }
    return 1;
  },

  // The player's own copy and paste (Ctrl+C / Ctrl+V, Cmd on a Mac, or the browser's menu):
  // a paste hands its text at once; a copy is the game's copy key.
  page_clipboard_start__deps: ['$PAGE'],
  page_clipboard_start: function (game) {
    var p = PAGE.get();
    p.game = game;
    // What the page's paste box or a save file brings, as a paste.
    Module.pasteSave = function (text) { PAGE.pasted(p, text); };
    document.addEventListener('paste', function (e) {
      if (e.target && e.target.tagName === 'TEXTAREA') return;  // into the paste box itself
      e.preventDefault();
      PAGE.pasted(p, e.clipboardData ? e.clipboardData.getData('text/plain') : '');
    });
    document.addEventListener('copy', function (e) {
      if (p.copying || (e.target && e.target.tagName === 'TEXTAREA')) return;
      e.preventDefault();
      Module._ironclick_copy(game);
    });
  },

  // A phone or a tablet: its main pointer is a finger and nothing hovers.
  page_is_touch: function () {
    try {
      if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) return 1;
      return navigator.maxTouchPoints > 0 && window.matchMedia && !window.matchMedia('(hover: hover)').matches ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  // The browser's "prefers-reduced-motion: reduce": reduce motion is on by default.
  page_prefers_reduced_motion: function () {
    try {
      return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  // --- the page's life ------------------------------------------------------------------

  // Hands the page object to the page's script: the test hook and the life-cycle events
  // reach it through the exported functions.
  page_ready__deps: ['$PAGE'],
  page_ready: function (page) {
    if (Module.onPageReady) Module.onPageReady(page);
  },

  // The game has ended (the back key, the exit button): the page's script takes over.
  page_game_ended: function () {
    if (Module.onGameEnded) Module.onGameEnded();
  },
});
