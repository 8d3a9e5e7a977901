// The form's half in the browser: the page's elements, made as the module asks from the form's
// design, and their events passed on to it (ui/web/PageHost.h, main.cpp). Every element is named
// (its id) as the control it stands for; the rules stay in the module.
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

    make: function () {
      const entry = document.createElement('input');
      entry.id = 'TouchKeys';
      entry.type = 'text';
      entry.className = 'touchkeys';
      // Focused by a tap or a round's start, never by Tab.
      entry.tabIndex = -1;
      entry.setAttribute('inputmode', 'text');
      entry.setAttribute('autocapitalize', 'off');
      entry.setAttribute('autocorrect', 'off');
      entry.setAttribute('autocomplete', 'off');
      entry.setAttribute('enterkeyhint', 'done');
      entry.spellcheck = false;
      entry.setAttribute('aria-label', 'キー入力');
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
      return entry;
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

  $PokoponForm__deps: ['$PokoponCaption', '$PokoponTouch', 'malloc', 'free'],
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

    place: function (element, left, top, width, height) {
      element.style.left = left + 'px';
      element.style.top = top + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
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
      // The first show reads the client area's size straight after: its layout, done here.
      document.getElementById('ClientArea').getBoundingClientRect();
      if (!document.fonts || document.fonts.status !== 'loading') return Promise.resolve();
      return document.fonts.load(letterFont, '\uFF26\uFF10').catch(function () {});
    },
  },

  pokopon_form_page__deps: ['$PokoponForm'],
  pokopon_form_page: function (caption, background, font) {
    document.title = UTF8ToString(caption);
    // The form's font for the boxes too, as a Japanese desktop's boxes have their Japanese face.
    document.body.style.font = UTF8ToString(font);
    const form = document.createElement('div');
    form.id = 'Form1';
    form.tabIndex = -1;
    form.setAttribute('aria-label', UTF8ToString(caption));
    form.style.background = UTF8ToString(background);
    form.style.font = UTF8ToString(font);
    const bar = document.createElement('div');
    bar.id = 'MainMenu';
    bar.setAttribute('role', 'menubar');
    const client = document.createElement('div');
    client.id = 'ClientArea';
    const keys = PokoponTouch.make();
    keys.style.font = UTF8ToString(font);
    form.append(bar, client, keys);
    form.addEventListener('click', PokoponForm.tapped);
    document.body.append(form);
  },

  pokopon_form_menu__deps: ['$PokoponForm'],
  pokopon_form_menu: function (index, name, caption, font) {
    const item = document.createElement('button');
    item.type = 'button';
    item.id = UTF8ToString(name);
    item.className = 'menuitem';
    item.setAttribute('role', 'menuitem');
    // As on a desktop's menu bar, Tab passes it by; its letter with Alt chooses it.
    item.tabIndex = -1;
    item.style.font = UTF8ToString(font);
    const key = PokoponCaption.render(item, UTF8ToString(caption));
    if (key) item.setAttribute('aria-keyshortcuts', 'Alt+' + key);
    // A click leaves the focus where it was, so that the game's keys still come to the window.
    item.addEventListener('mousedown', function (event) { event.preventDefault(); });
    item.addEventListener('click', function () { _pokopon_menu_click(index); });
    document.getElementById('MainMenu').append(item);
  },

  pokopon_form_control__deps: ['$PokoponForm'],
  pokopon_form_control: function (index, name, kind, parent, left, top, width, height, visible, background, font,
    color, centre, middle, wrap, caption, labelFor) {
    // The kinds of ControlKind, in its order.
    const Image = 0, Panel = 1, Label = 2, Edit = 3, RadioGroup = 4, Button = 5, CheckBox = 6;
    const id = UTF8ToString(name);
    const text = UTF8ToString(caption);
    let element;
    switch (kind) {
      case Image:
        element = document.createElement('canvas');
        element.className = 'image';
        break;
      case Panel:
      case Label: {
        const label = UTF8ToString(labelFor);
        element = document.createElement(label ? 'label' : 'div');
        element.className = kind === Panel ? 'panel' : 'label';
        if (label) element.htmlFor = label;
        const shown = document.createElement('span');
        shown.className = 'caption';
        shown.textContent = text;
        element.append(shown);
        if (centre) element.classList.add('centre');
        if (middle) element.classList.add('middle');
        if (wrap) element.classList.add('wrap');
        break;
      }
      case Edit:
        element = document.createElement('input');
        element.type = 'text';
        element.className = 'edit';
        element.value = text;
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.addEventListener('paste', function (event) {
          PokoponForm.keepFirstLine(element, event, event.clipboardData.getData('text/plain'));
        });
        element.addEventListener('drop', function (event) {
          element.focus();
          PokoponForm.keepFirstLine(element, event, event.dataTransfer.getData('text/plain'));
        });
        break;
      case RadioGroup: {
        element = document.createElement('div');
        element.className = 'group';
        element.setAttribute('role', 'radiogroup');
        element.setAttribute('aria-labelledby', id + 'Caption');
        const frame = document.createElement('div');
        frame.className = 'frame';
        const shown = document.createElement('span');
        shown.className = 'groupcaption';
        shown.id = id + 'Caption';
        shown.textContent = text;
        element.append(frame, shown);
        break;
      }
      case Button: {
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'button';
        const key = PokoponCaption.render(element, text);
        if (key) element.setAttribute('aria-keyshortcuts', 'Alt+' + key);
        element.addEventListener('click', function () { _pokopon_control_click(index); });
        break;
      }
      case CheckBox:
        // Its caption does not show at the design's width: the label beside it says what it is for.
        element = document.createElement('input');
        element.type = 'checkbox';
        element.className = 'check';
        element.title = text;
        element.addEventListener('change', function () { _pokopon_control_click(index); });
        break;
      default:
        return;
    }
    element.id = id;
    PokoponForm.place(element, left, top, width, height);
    element.style.font = UTF8ToString(font);
    element.style.color = UTF8ToString(color);
    const fill = UTF8ToString(background);
    if (fill) element.style.background = fill;
    element.hidden = !visible;
    element.addEventListener('dblclick', function () { _pokopon_control_dblclick(index); });
    const into = UTF8ToString(parent);
    (into ? document.getElementById(into) : document.getElementById('ClientArea')).append(element);
    PokoponForm.byIndex[index] = element;
  },

  pokopon_form_radio_item__deps: ['$PokoponForm'],
  pokopon_form_radio_item: function (group, index, caption, left, top, width, height) {
    const name = UTF8ToString(group);
    const item = document.createElement('label');
    item.className = 'item';
    PokoponForm.place(item, left, top, width, height);
    const button = document.createElement('input');
    button.type = 'radio';
    button.name = name;
    button.id = 'RadioItem' + index;
    const shown = document.createElement('span');
    shown.textContent = UTF8ToString(caption);
    item.append(button, shown);
    document.getElementById(name).append(item);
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

  pokopon_form_accessible: function (name, label, live) {
    const element = document.getElementById(UTF8ToString(name));
    const text = UTF8ToString(label);
    if (text) {
      element.setAttribute('role', 'img');
      element.setAttribute('aria-label', text);
    }
    if (live) {
      element.setAttribute('aria-live', 'polite');
      element.setAttribute('aria-atomic', 'true');
    }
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

  pokopon_form_closed__deps: ['$PokoponForm'],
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
