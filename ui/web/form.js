// The form's half in the browser: the page's elements, which the page holds as the form's first
// show leaves them (ui/web/FirstShowMarkup), taken over as the module asks, and their events
// passed on to it (ui/web/PageHost.h, main.cpp). Every element is named (its id) as the control it
// stands for; the rules stay in the module.
mergeInto(LibraryManager.library, {
  // The text element that a touch screen's keyboard types into, out of sight: each character it
  // commits is handed to the module as one key press (pokopon_text), and the element is emptied
  // at once. A hardware key is the keydown's, and the text it makes here is not counted again.
  $PokoponTouch__deps: ['malloc', 'free'],
  $PokoponTouch: {
    element: null,
    composing: false,
    // The open composition's first character has counted, or was a hardware key's.
    counted: false,
    // The page is ending a composition: what the browser commits for it meanwhile is the
    // character that counted.
    ending: false,
    // Hardware keys down whose text this element would take, by code: that text is theirs. (A Set
    // made when the element is: a library's values are written into the script as literals.)
    held: null,

    // A screen that can be touched; its keyboard comes up only for a focused text element.
    isTouchScreen: function () {
      return navigator.maxTouchPoints > 0 || matchMedia('(any-pointer: coarse)').matches;
    },

    takeOver: function (entry) {
      entry.addEventListener('compositionstart', function () {
        PokoponTouch.composing = true;
        PokoponTouch.counted = PokoponTouch.held.size > 0;
      });
      entry.addEventListener('compositionend', function (event) {
        if (PokoponTouch.ending) return;
        const open = PokoponTouch.composing;
        PokoponTouch.composing = false;
        if (open && !PokoponTouch.counted && event.data) {
          PokoponTouch.commit(event.data, true);
        }
        entry.value = '';
      });
      entry.addEventListener('input', function (event) {
        // Safari commits a composition after its end: it counted when it began.
        if (PokoponTouch.ending || event.inputType === 'insertFromComposition') {
          entry.value = '';
          return;
        }
        if (PokoponTouch.composing || event.isComposing) {
          if (!PokoponTouch.counted) {
            const text = event.data || entry.value;
            if (text) {
              PokoponTouch.counted = true;
              PokoponTouch.commit(text, true);
            }
          }
          if (PokoponTouch.counted) PokoponTouch.endComposition();
          return;
        }
        const text = entry.value;
        entry.value = '';
        if (text && PokoponTouch.held.size === 0) PokoponTouch.commit(text, false);
      });
      PokoponTouch.element = entry;
      PokoponTouch.held = new Set();
      // A key let go in another window sends no keyup here.
      addEventListener('blur', function () { PokoponTouch.held.clear(); });
    },

    commit: function (text, composing) {
      const size = lengthBytesUTF8(text) + 1;
      const pointer = _malloc(size);
      try {
        stringToUTF8(text, pointer, size);
        _pokopon_text(pointer, size - 1, composing ? 1 : 0);
      } finally {
        _free(pointer);
      }
    },

    // Losing the focus ends an input method's composition in every browser; the keyboard stays,
    // as the focus is back at once.
    endComposition: function () {
      const entry = PokoponTouch.element;
      PokoponTouch.composing = false;
      PokoponTouch.ending = true;
      try {
        entry.value = '';
        entry.blur();
        entry.value = '';
        entry.focus({ preventScroll: true });
      } finally {
        PokoponTouch.ending = false;
      }
    },

    // A soft keyboard's key comes as keyCode 229 with no physical key: its text counts, not it.
    isSoftKey: function (event) {
      return event.keyCode === 229 && (!event.code || event.code === 'Unidentified');
    },

    // A hardware key that reached the module while this element has the focus: the text it makes
    // here, where the page does not stop it, is the key's own.
    keySeen: function (event, prevented) {
      if (PokoponTouch.element && document.activeElement === PokoponTouch.element && (!prevented || event.keyCode === 229)) {
        PokoponTouch.held.add(event.code);
      }
    },

    keyReleased: function (event) {
      if (PokoponTouch.held) PokoponTouch.held.delete(event.code);
    },
  },

  $PokoponForm__deps: ['$PokoponTouch', 'malloc', 'free'],
  $PokoponForm: {
    // The controls by their place in the design, for the events to name them by.
    byIndex: [],
    // The place in the design of the control that holds `element` (a radio item's is its group's);
    // -1 for what no control holds.
    controlOf: function (element) {
      for (let at = element; at; at = at.parentElement) {
        const index = PokoponForm.byIndex.indexOf(at);
        if (index >= 0) return index;
      }
      return -1;
    },

    element: function (name) {
      return document.getElementById(UTF8ToString(name));
    },

    // A string for the module, freed by the caller.
    toModule: function (text) {
      const size = lengthBytesUTF8(text) + 1;
      const pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      return pointer;
    },

    // Runs `call` with the strings in the module's memory, and frees them after.
    withStrings: function (texts, call) {
      const pointers = texts.map(PokoponForm.toModule);
      try {
        return call.apply(null, pointers);
      } finally {
        pointers.forEach(function (p) { _free(p); });
      }
    },

    // The factor the client area is shown at: below 1 on a screen too small for the form.
    zoom: 1,

    // Shown smaller, the client area is laid out in its own pixels, as many as fill the room below
    // the menu bar at the factor.
    zoomClientArea: function () {
      const client = document.getElementById('ClientArea');
      if (PokoponForm.zoom === 1) return;
      const form = document.getElementById('Form1');
      const bar = client.offsetTop;
      client.style.transformOrigin = '0 0';
      client.style.transform = 'scale(' + PokoponForm.zoom + ')';
      client.style.right = 'auto';
      client.style.bottom = 'auto';
      client.style.width = Math.floor(form.clientWidth / PokoponForm.zoom) + 'px';
      client.style.height = Math.floor((form.clientHeight - bar) / PokoponForm.zoom) + 'px';
    },

    // The text a control shows: a panel's in its caption, which its controls do not replace.
    captionOf: function (element) {
      return element.querySelector(':scope > .caption') || element;
    },

    // Pasted or dropped into an edit, a text keeps its first line, as an edit on Windows keeps it.
    keepFirstLine: function (edit, event, text) {
      if (!/[\r\n]/.test(text)) return;
      event.preventDefault();
      const line = PokoponForm.withStrings([text], function (p) { return UTF8ToString(_pokopon_first_line(p)); });
      edit.setRangeText(line, edit.selectionStart, edit.selectionEnd, 'end');
      edit.dispatchEvent(new Event('input', { bubbles: true }));
    },

    keyDown: function (event) {
      if (event.defaultPrevented || document.querySelector('dialog[open]') || PokoponTouch.isSoftKey(event)) return;
      const focus = PokoponForm.controlOf(document.activeElement);
      const taken = PokoponForm.withStrings([event.code || '', event.key || ''], function (code, key) {
        return _pokopon_key(code, key, event.shiftKey ? 1 : 0, event.ctrlKey ? 1 : 0, event.altKey ? 1 : 0, focus);
      });
      if (taken) event.preventDefault();
      PokoponTouch.keySeen(event, taken);
    },

    // Alt's release opens a browser's menu bar: not during a game, where Alt with a letter scores.
    keyUp: function (event) {
      PokoponTouch.keyReleased(event);
      if (event.key === 'Alt' && _pokopon_in_game()) event.preventDefault();
    },

    // A tap on the form, not on one of its controls, brings up a touch screen's keyboard.
    tapped: function (event) {
      if (!PokoponTouch.isTouchScreen() || event.target.closest('input, button, label, dialog, [role=menubar]')) return;
      PokoponTouch.element.focus({ preventScroll: true });
    },

    // The playfield's letters are measured and drawn on a canvas, which waits for no face: their
    // face must be there first. Once the form is laid out, the browser has begun to fetch the
    // shipped face if, and only if, no installed face has the form's text (the shipped face is
    // last in every list), and the letters wait for it then. Where an installed face has the
    // text, it is a whole Japanese face, with the letters too, and nothing is fetched.
    letterFaceReady: function (letterFont) {
      // The first show reads the client area's size straight after: its layout, done here where
      // the browser has not laid the page's form out while the module loaded.
      document.getElementById('ClientArea').getBoundingClientRect();
      if (!document.fonts || document.fonts.status !== 'loading') return Promise.resolve();
      return document.fonts.load(letterFont, '\uFF26\uFF10').catch(function () {});
    },
  },

  pokopon_form_page__deps: ['$PokoponForm', '$PokoponTouch'],
  pokopon_form_page: function () {
    PokoponTouch.takeOver(document.getElementById('TouchKeys'));
    document.getElementById('Form1').addEventListener('click', PokoponForm.tapped);
  },

  pokopon_form_menu: function (index, name) {
    const item = document.getElementById(UTF8ToString(name));
    // A click leaves the focus where it was, so that the game's keys still come to the window.
    item.addEventListener('mousedown', function (event) { event.preventDefault(); });
    item.addEventListener('click', function () { _pokopon_menu_click(index); });
  },

  pokopon_form_control__deps: ['$PokoponForm'],
  pokopon_form_control: function (index, name, kind) {
    // The kinds of ControlKind, in its order.
    const Edit = 3, Button = 5, CheckBox = 6;
    const element = document.getElementById(UTF8ToString(name));
    // The pictures the playfield is painted from are the module's, with no element.
    if (!element) return;
    PokoponForm.byIndex[index] = element;
    switch (kind) {
      case Edit:
        element.addEventListener('paste', function (event) {
          PokoponForm.keepFirstLine(element, event, event.clipboardData.getData('text/plain'));
        });
        element.addEventListener('drop', function (event) {
          element.focus();
          PokoponForm.keepFirstLine(element, event, event.dataTransfer.getData('text/plain'));
        });
        break;
      case Button:
        element.addEventListener('click', function () { _pokopon_control_click(index); });
        break;
      case CheckBox:
        element.addEventListener('change', function () { _pokopon_control_click(index); });
        break;
    }
    element.addEventListener('dblclick', function () { _pokopon_control_dblclick(index); });
  },

  pokopon_form_start__deps: ['$PokoponForm'],
  pokopon_form_start: function (letterFont) {
    addEventListener('keydown', PokoponForm.keyDown);
    addEventListener('keyup', PokoponForm.keyUp);
    addEventListener('resize', function () {
      PokoponForm.zoomClientArea();
      _pokopon_resized();
    });
    // The page cannot word the desktop's close question: the browser asks its own.
    addEventListener('beforeunload', function (event) {
      if (_pokopon_asks_before_leaving()) {
        event.preventDefault();
        event.returnValue = '';
      }
    });
    PokoponForm.letterFaceReady(UTF8ToString(letterFont)).then(function () {
      _pokopon_shown();
      // The page's line that said it was loading gives way to the form.
      const status = document.getElementById('PageStatus');
      if (status) status.remove();
    });
  },

  pokopon_form_seed: function (clockSeed) {
    const asked = new URLSearchParams(location.search).get('seed');
    const seed = asked !== null && /^[0-9]+$/.test(asked) ? Number(asked) >>> 0 : clockSeed >>> 0;
    document.getElementById('Form1').dataset.seed = String(seed);
    return seed;
  },

  pokopon_form_client_size: function (out) {
    const client = document.getElementById('ClientArea');
    HEAP32[out >> 2] = client.clientWidth;
    HEAP32[(out >> 2) + 1] = client.clientHeight;
  },

  pokopon_form_pixel_ratio: function () {
    return window.devicePixelRatio || 1;
  },

  pokopon_form_available: function (out) {
    const form = document.getElementById('Form1');
    const client = document.getElementById('ClientArea');
    HEAP32[out >> 2] = form.clientWidth;
    HEAP32[(out >> 2) + 1] = form.clientHeight - client.offsetTop;
  },

  pokopon_form_zoom__deps: ['$PokoponForm'],
  pokopon_form_zoom: function (factor) {
    PokoponForm.zoom = factor;
    PokoponForm.zoomClientArea();
  },

  pokopon_form_set_caption__deps: ['$PokoponForm'],
  pokopon_form_set_caption: function (name, text) {
    PokoponForm.captionOf(PokoponForm.element(name)).textContent = UTF8ToString(text);
  },

  pokopon_form_set_visible__deps: ['$PokoponForm'],
  pokopon_form_set_visible: function (name, visible) {
    PokoponForm.element(name).hidden = !visible;
  },

  pokopon_form_move__deps: ['$PokoponForm'],
  pokopon_form_move: function (name, left, top) {
    const element = PokoponForm.element(name);
    element.style.left = left + 'px';
    element.style.top = top + 'px';
  },

  pokopon_form_size__deps: ['$PokoponForm'],
  pokopon_form_size: function (name, out) {
    // The size it was given, which a hidden control keeps too.
    const element = PokoponForm.element(name);
    HEAP32[out >> 2] = parseInt(element.style.width, 10);
    HEAP32[(out >> 2) + 1] = parseInt(element.style.height, 10);
  },

  pokopon_form_value__deps: ['$PokoponForm'],
  pokopon_form_value: function (name, length) {
    const text = PokoponForm.element(name).value;
    HEAP32[length >> 2] = lengthBytesUTF8(text);
    return PokoponForm.toModule(text);
  },

  pokopon_form_set_value__deps: ['$PokoponForm'],
  pokopon_form_set_value: function (name, text) {
    PokoponForm.element(name).value = UTF8ToString(text);
  },

  pokopon_form_checked__deps: ['$PokoponForm'],
  pokopon_form_checked: function (name) {
    return PokoponForm.element(name).checked ? 1 : 0;
  },

  pokopon_form_set_checked__deps: ['$PokoponForm'],
  pokopon_form_set_checked: function (name, checked) {
    PokoponForm.element(name).checked = checked !== 0;
  },

  pokopon_form_set_enabled__deps: ['$PokoponForm'],
  pokopon_form_set_enabled: function (name, enabled) {
    const element = PokoponForm.element(name);
    element.disabled = !enabled;
    element.setAttribute('aria-disabled', enabled ? 'false' : 'true');
  },

  pokopon_form_focus_keys__deps: ['$PokoponTouch'],
  pokopon_form_focus_keys: function () {
    const keys = PokoponTouch.isTouchScreen() ? PokoponTouch.element : document.getElementById('Form1');
    keys.focus({ preventScroll: true });
  },

  pokopon_form_focus__deps: ['$PokoponForm'],
  pokopon_form_focus: function (name) {
    PokoponForm.element(name).focus({ preventScroll: true });
  },

  pokopon_form_closed__deps: ['$PokoponCaption'],
  pokopon_form_closed: function (caption, text, again) {
    document.getElementById('Form1').hidden = true;
    const board = document.createElement('div');
    board.id = 'ClosingBoard';
    board.setAttribute('role', 'status');
    const title = document.createElement('div');
    title.className = 'title';
    title.textContent = UTF8ToString(caption);
    const body = document.createElement('p');
    body.textContent = UTF8ToString(text);
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'PlayAgainButton';
    PokoponCaption.render(button, UTF8ToString(again));
    button.addEventListener('click', function () { location.reload(); });
    board.append(title, body, button);
    const about = document.getElementById('About');
    if (about) {
      about.hidden = false;
      board.append(about);
    }
    document.body.append(board);
    button.focus();
  },
});
