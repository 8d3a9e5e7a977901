// The form's half in the browser: the page's elements, made as the module asks from the form's
// design, and their events passed on to it (ui/web/PageHost.h, main.cpp). Every element is named
// (its id) as the control it stands for; the rules stay in the module.
mergeInto(LibraryManager.library, {
  $PokoponForm__deps: ['$PokoponCaption', 'malloc', 'free'],
  $PokoponForm: {
    // The controls by their place in the design, for the events to name them by.
    byIndex: [],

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
      if (event.defaultPrevented || document.querySelector('dialog[open]')) return;
      const focus = document.activeElement && document.activeElement.id ? document.activeElement.id : '';
      const taken = PokoponForm.withStrings([event.code || '', event.key || '', focus], function (code, key, at) {
        return _pokopon_key(code, key, event.shiftKey ? 1 : 0, event.ctrlKey ? 1 : 0, event.altKey ? 1 : 0, at);
      });
      if (taken) event.preventDefault();
    },

    // Alt's release opens a browser's menu bar: not during a game, where Alt with a letter scores.
    keyUp: function (event) {
      if (event.key === 'Alt' && _pokopon_in_game()) event.preventDefault();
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
    form.append(bar, client);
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
        // Only the visible playfield is on the page; the pictures it is painted from are the module's.
        if (id !== 'DispImage') return;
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
    addEventListener('resize', function () { _pokopon_resized(); });
    // The page cannot word the desktop's close question: the browser asks its own.
    addEventListener('beforeunload', function (event) {
      if (_pokopon_asks_before_leaving()) {
        event.preventDefault();
        event.returnValue = '';
      }
    });
    PokoponForm.letterFaceReady(UTF8ToString(letterFont)).then(function () { _pokopon_shown(); });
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
  pokopon_form_value: function (name) {
    return PokoponForm.toModule(PokoponForm.element(name).value);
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
    document.body.append(board);
    button.focus();
  },
});
