// The platform's half in the browser: what the C++ of platform/web asks of the page (PageHost.h).
// Each function only talks to the browser; the rules stay in the module.
mergeInto(LibraryManager.library, {
  // ---- the clock ---------------------------------------------------------------------------------

  $PokoponClock: { timeout: null, watching: false },

  pokopon_clock_wake_at__deps: ['$PokoponClock'],
  pokopon_clock_wake_at: function (time) {
    const clock = PokoponClock;
    if (!clock.watching && typeof document !== 'undefined') {
      clock.watching = true;
      // A tab back from the background is woken at once: the browser held its timeouts back.
      document.addEventListener('visibilitychange', function () {
        if (!document.hidden) _pokopon_clock_woken();
      });
    }
    if (clock.timeout !== null) clearTimeout(clock.timeout);
    // Rounded up, never early: a wake-up that came too early would have to wait again, and a nested
    // timeout of less than 4 ms waits 4.
    clock.timeout = setTimeout(function () {
      clock.timeout = null;
      _pokopon_clock_woken();
    }, Math.max(0, Math.ceil(time - performance.now())));
  },

  // ---- sound -------------------------------------------------------------------------------------

  $PokoponSound: { context: null, queueEnd: 0 },

  pokopon_sound_open__deps: ['$PokoponSound'],
  pokopon_sound_open: function () {
    const sound = PokoponSound;
    if (!sound.context) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      sound.context = new Context();
      // A browser may suspend the output again (a phone's, in the background): the next key or
      // click resumes it.
      const resume = function () {
        if (sound.context.state === 'suspended') sound.context.resume();
      };
      addEventListener('keydown', resume, true);
      addEventListener('pointerdown', resume, true);
    }
    if (sound.context.state === 'suspended') sound.context.resume();
  },

  pokopon_tone_play__deps: ['$PokoponSound'],
  pokopon_tone_play: function (frequency, durationMs, token) {
    const sound = PokoponSound;
    const now = performance.now();
    const start = Math.max(now, sound.queueEnd);
    const end = start + durationMs;
    sound.queueEnd = end;
    const context = sound.context;
    if (context && context.state === 'running' && durationMs > 0) {
      // A sine at the desktop's level, faded in and out over 5 ms so that it does not click.
      const from = context.currentTime + (start - now) / 1000;
      const to = from + durationMs / 1000;
      const fade = Math.min(0.005, durationMs / 2000);
      const oscillator = context.createOscillator();
      oscillator.type = 'sine';
      oscillator.frequency.value = frequency;
      const gain = context.createGain();
      gain.gain.setValueAtTime(0, from);
      gain.gain.linearRampToValueAtTime(0.3, from + fade);
      gain.gain.setValueAtTime(0.3, to - fade);
      gain.gain.linearRampToValueAtTime(0, to);
      oscillator.connect(gain).connect(context.destination);
      oscillator.start(from);
      oscillator.stop(to);
    }
    setTimeout(function () {
      _pokopon_tone_ended(token);
    }, Math.max(0, Math.ceil(end - performance.now())));
  },

  // ---- text --------------------------------------------------------------------------------------

  $PokoponText: {
    canvas: null,
    // The face's ascent, in whole pixels, for the font set on `context`: the baseline of its text.
    // A browser without the font's own metrics takes the ink of a full-width capital instead.
    ascent: function (context) {
      const metrics = context.measureText('\uFF2D');
      const own = metrics.fontBoundingBoxAscent;
      return Math.round(own !== undefined ? own : metrics.actualBoundingBoxAscent);
    },
    descent: function (context) {
      const metrics = context.measureText('g');
      const own = metrics.fontBoundingBoxDescent;
      return Math.round(own !== undefined ? own : metrics.actualBoundingBoxDescent);
    },
    context: function (width, height) {
      if (!PokoponText.canvas) {
        PokoponText.canvas =
          typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(64, 64) : document.createElement('canvas');
      }
      const canvas = PokoponText.canvas;
      if (canvas.width < width) canvas.width = width;
      if (canvas.height < height) canvas.height = height;
      return canvas.getContext('2d', { willReadFrequently: true });
    },
    // Whether what `text` inks, written from (0, ascent), keeps inside the box; a pixel is ink
    // where the browser covers at least half of it, as TextOut takes it.
    inkWithin: function (font, text, ascent, left, top, right, bottom) {
      const probe = PokoponText.context(1, 1);
      probe.font = font;
      const size = Math.ceil(probe.measureText(text).width) + 2 * ascent + 8;
      const margin = ascent + 4;
      const context = PokoponText.context(size, size);
      context.font = font;
      context.fillStyle = '#000';
      context.fillRect(0, 0, size, size);
      context.fillStyle = '#fff';
      context.fillText(text, margin, margin + ascent);
      const data = context.getImageData(0, 0, size, size).data;
      for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
          if (data[(y * size + x) * 4] < 128) continue;
          const cx = x - margin;
          const cy = y - margin;
          if (cx < left || cx >= right || cy < top || cy >= bottom) return false;
        }
      }
      return true;
    },
  },

  pokopon_text_fit__deps: ['$PokoponText'],
  pokopon_text_fit: function (template, cellHeight, left, top, right, bottom, sample, firstSize, eachCharacter) {
    const pattern = UTF8ToString(template);
    const text = UTF8ToString(sample);
    const texts = eachCharacter ? Array.from(text) : [text];
    const context = PokoponText.context(1, 1);
    for (let size = firstSize; size > 1; --size) {
      const font = pattern.replace('%d', String(size));
      context.font = font;
      const ascent = PokoponText.ascent(context);
      if (ascent + PokoponText.descent(context) > cellHeight) continue;
      if (texts.every(function (t) { return PokoponText.inkWithin(font, t, ascent, left, top, right, bottom); })) {
        return size;
      }
    }
    return 1;
  },

  pokopon_text_ascent__deps: ['$PokoponText'],
  pokopon_text_ascent: function (font) {
    const context = PokoponText.context(1, 1);
    context.font = UTF8ToString(font);
    return PokoponText.ascent(context);
  },

  pokopon_text_width__deps: ['$PokoponText'],
  pokopon_text_width: function (font, text) {
    const context = PokoponText.context(1, 1);
    context.font = UTF8ToString(font);
    const metrics = context.measureText(UTF8ToString(text));
    // A face that inks a column past its advance (a bold one) has the cell take it in.
    return Math.max(Math.ceil(metrics.width), Math.ceil(metrics.actualBoundingBoxRight));
  },

  pokopon_text_draw__deps: ['$PokoponText'],
  pokopon_text_draw: function (bits, stride, width, height, x, y, cellWidth, cellHeight, ascent, font, text, ink, paper) {
    if (cellWidth <= 0 || cellHeight <= 0) return;
    const context = PokoponText.context(cellWidth, cellHeight);
    context.fillStyle = '#000';
    context.fillRect(0, 0, cellWidth, cellHeight);
    context.fillStyle = '#fff';
    context.font = UTF8ToString(font);
    context.fillText(UTF8ToString(text), 0, ascent);
    const coverage = context.getImageData(0, 0, cellWidth, cellHeight).data;
    const base = bits >> 2;
    for (let row = Math.max(0, -y); row < Math.min(cellHeight, height - y); ++row) {
      const at = base + (y + row) * stride + x;
      for (let column = Math.max(0, -x); column < Math.min(cellWidth, width - x); ++column) {
        HEAPU32[at + column] = coverage[(row * cellWidth + column) * 4] >= 128 ? ink : paper;
      }
    }
  },

  // ---- the page's canvases -----------------------------------------------------------------------

  $PokoponCanvas: {
    context: function (id) {
      return document.getElementById(UTF8ToString(id)).getContext('2d', { alpha: false });
    },
  },

  pokopon_canvas_size__deps: ['$PokoponCanvas'],
  pokopon_canvas_size: function (id, width, height, cssWidth, cssHeight) {
    const canvas = document.getElementById(UTF8ToString(id));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
  },

  pokopon_canvas_put__deps: ['$PokoponCanvas'],
  pokopon_canvas_put: function (id, bits, stride, x, y, width, height) {
    // The picture's rows are already a canvas's bytes (R, G, B, A): an ImageData over the rows of
    // the module's memory that hold the area, of which the canvas copies the area alone. It is made
    // at each present, since the memory's buffer is another one once it has grown.
    const rows = new Uint8ClampedArray(HEAPU8.buffer, bits + y * stride * 4, stride * height * 4);
    PokoponCanvas.context(id).putImageData(new ImageData(rows, stride, height), 0, y, x, 0, width, height);
  },

  pokopon_canvas_fill__deps: ['$PokoponCanvas'],
  pokopon_canvas_fill: function (id, x, y, width, height, pixel) {
    const context = PokoponCanvas.context(id);
    context.fillStyle = 'rgb(' + (pixel & 0xff) + ',' + ((pixel >>> 8) & 0xff) + ',' + ((pixel >>> 16) & 0xff) + ')';
    context.fillRect(x, y, width, height);
  },

  // ---- boxes -------------------------------------------------------------------------------------

  $PokoponCaption: {
    // A caption with a mnemonic ("はい(&Y)") as the desktops show it: the letter after & underlined.
    // Returns the letter, upper case, or ''.
    render: function (element, caption) {
      element.textContent = '';
      const at = caption.indexOf('&');
      if (at < 0 || at + 1 >= caption.length) {
        element.textContent = caption.replace('&', '');
        return '';
      }
      const key = document.createElement('u');
      key.textContent = caption[at + 1];
      element.append(caption.slice(0, at), key, caption.slice(at + 2));
      return caption[at + 1].toUpperCase();
    },
  },

  $PokoponBoxes__deps: ['$PokoponCaption'],
  $PokoponBoxes: {
    // A modal dialog: the page behind it takes no clicks or keys, its timers run on. `buttons`
    // name each button's id and caption; `escape` is the index that Escape answers. The first
    // button is the default, with the focus.
    open: function (id, caption, text, buttons, escape, answered, critical) {
      const box = document.createElement('dialog');
      box.id = id;
      box.className = 'box';
      box.setAttribute('aria-labelledby', id + 'Caption');
      box.setAttribute('aria-describedby', id + 'Text');
      const title = document.createElement('div');
      title.id = id + 'Caption';
      title.className = 'box-caption';
      title.textContent = caption;
      const body = document.createElement('p');
      body.id = id + 'Text';
      body.className = critical ? 'box-text box-critical' : 'box-text';
      body.textContent = text;
      const row = document.createElement('div');
      row.className = 'box-buttons';
      const keys = {};
      buttons.forEach(function (b, i) {
        const button = document.createElement('button');
        button.type = 'button';
        button.id = b.id;
        const key = PokoponCaption.render(button, b.caption);
        if (key) keys[key] = i;
        button.addEventListener('click', function () { box.close(String(i)); });
        row.append(button);
      });
      box.append(title, body, row);
      // A button's letter answers with it, with Alt or without, as in a desktop's box.
      box.addEventListener('keydown', function (event) {
        const key = event.key.length === 1 ? event.key.toUpperCase() : '';
        if (key in keys && !event.ctrlKey && !event.metaKey) {
          event.preventDefault();
          box.close(String(keys[key]));
        }
        event.stopPropagation();
      });
      box.addEventListener('cancel', function (event) {
        event.preventDefault();
        box.close(String(escape));
      });
      box.addEventListener('close', function () {
        const answer = box.returnValue === '' ? escape : Number(box.returnValue);
        box.remove();
        answered(answer);
      });
      document.body.append(box);
      box.showModal();
      row.firstChild.focus();
    },
  },

  pokopon_box_error__deps: ['$PokoponBoxes'],
  pokopon_box_error: function (caption, text, ok) {
    PokoponBoxes.open('ErrorBox', UTF8ToString(caption), UTF8ToString(text),
      [{ id: 'ErrorOkButton', caption: UTF8ToString(ok) }], 0, function () {}, true);
  },

  pokopon_box_yes_no__deps: ['$PokoponBoxes'],
  pokopon_box_yes_no: function (caption, text, yes, no, token) {
    PokoponBoxes.open('YesNoBox', UTF8ToString(caption), UTF8ToString(text),
      [{ id: 'YesButton', caption: UTF8ToString(yes) }, { id: 'NoButton', caption: UTF8ToString(no) }], 1,
      function (answer) { _pokopon_box_answered(token, answer === 0 ? 1 : 0); }, false);
  },
});
