/*
 * Quorvel preview widgets.
 *
 * Brings the marketplace's widget markup to life in the local preview pages,
 * without any download: every element of class "J_TWidget" that carries a
 * data-widget-type becomes a widget (Tabs, Slide, Carousel, Accordion, Popup,
 * Countdown). The configuration is read from data-widget-config the way the
 * shop page reads it: every single quote becomes a double quote and the text
 * is parsed as JSON. A widget whose configuration does not parse stays inert
 * and writes one line to the console; it never stops the other widgets.
 *
 * Flash embeds cannot play in today's browsers; they are replaced in the
 * preview by a neutral box of the same size.
 *
 * Plain JavaScript, ASCII only (non-ASCII text is written as \u escapes), so
 * the file reads the same whatever encoding the page declares.
 */
(function (window, document) {
  'use strict';

  if (window.QuorvelWidgets) {
    return; // loaded twice (pasted code may bring the script again)
  }

  var LOG_PREFIX = '[Quorvel widgets] ';
  var STATE_ATTR = 'data-quorvel-widget';

  // ---------------------------------------------------------------- helpers

  function warn(message) {
    try {
      if (window.console && window.console.warn) {
        window.console.warn(LOG_PREFIX + message);
      }
    } catch (e) { /* a console that throws must not stop the start-up */ }
  }

  function shorten(text, max) {
    text = String(text).replace(/\s+/g, ' ');
    return text.length > max ? text.slice(0, max - 3) + '...' : text;
  }

  function toArray(list) {
    var out = [];
    if (!list) { return out; }
    for (var i = 0; i < list.length; i++) { out.push(list[i]); }
    return out;
  }

  function elementChildren(el) {
    return el ? toArray(el.children) : [];
  }

  // Class options may be written with a leading dot ('.hidden'): the dot is
  // a selector mark, the class is "hidden". Several classes may be given.
  function classNames(value) {
    if (value === undefined || value === null) { return []; }
    return String(value).replace(/\./g, ' ').split(/\s+/).filter(function (c) {
      return c.length > 0;
    });
  }

  function addClass(el, value) {
    if (!el) { return; }
    classNames(value).forEach(function (c) { el.classList.add(c); });
  }

  function removeClass(el, value) {
    if (!el) { return; }
    classNames(value).forEach(function (c) { el.classList.remove(c); });
  }

  function firstByClass(root, value) {
    var names = classNames(value);
    if (!names.length || !root) { return null; }
    return root.getElementsByClassName(names.join(' '))[0] || null;
  }

  function allByClass(root, value) {
    var names = classNames(value);
    if (!names.length || !root) { return []; }
    return toArray(root.getElementsByClassName(names.join(' ')));
  }

  function queryAll(root, selector) {
    if (typeof selector !== 'string' || !selector.trim()) { return []; }
    try {
      return toArray(root.querySelectorAll(selector));
    } catch (e) {
      return [];
    }
  }

  function queryFirst(root, selector) {
    if (typeof selector !== 'string' || !selector.trim()) { return null; }
    try {
      return root.querySelector(selector);
    } catch (e) {
      return null;
    }
  }

  // A selector option: a real selector, or a bare class name.
  function selectAll(root, selector) {
    var found = queryAll(root, selector);
    if (!found.length && typeof selector === 'string' && /^[\w-]+$/.test(selector.trim())) {
      found = queryAll(root, '.' + selector.trim());
    }
    return found;
  }

  function number(value, fallback) {
    var n = typeof value === 'number' ? value : parseFloat(value);
    return isFinite(n) ? n : fallback;
  }

  function merge(defaults, config) {
    var out = {}, key;
    for (key in defaults) {
      if (Object.prototype.hasOwnProperty.call(defaults, key)) { out[key] = defaults[key]; }
    }
    if (config && typeof config === 'object') {
      for (key in config) {
        if (Object.prototype.hasOwnProperty.call(config, key)) { out[key] = config[key]; }
      }
    }
    return out;
  }

  function on(el, type, handler) {
    el.addEventListener(type, function (event) {
      try {
        handler(event);
      } catch (e) {
        warn('a widget handler failed: ' + (e && e.message));
      }
    });
  }

  function later(fn, ms) {
    return window.setTimeout(function () {
      try {
        fn();
      } catch (e) {
        warn('a widget timer failed: ' + (e && e.message));
      }
    }, ms);
  }

  function every(fn, ms) {
    return window.setInterval(function () {
      try {
        fn();
      } catch (e) {
        warn('a widget timer failed: ' + (e && e.message));
      }
    }, ms);
  }

  function now() {
    return window.performance && window.performance.now ? window.performance.now() : Date.now();
  }

  function showElement(el) {
    el.style.display = '';
    if (window.getComputedStyle(el).display === 'none') {
      el.style.display = 'block';
    }
  }

  // ----------------------------------------------------------------- easing

  // Penner's equations, t from 0 to 1. Unknown names fall back to easeNone.
  var BACK = 1.70158;

  function bounceOut(t) {
    if (t < 1 / 2.75) { return 7.5625 * t * t; }
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
  }

  var EASING = {
    easeNone: function (t) { return t; },
    easeIn: function (t) { return t * t; },
    easeOut: function (t) { return (2 - t) * t; },
    easeBoth: function (t) {
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    },
    easeInStrong: function (t) { return t * t * t * t; },
    easeOutStrong: function (t) { var u = 1 - t; return 1 - u * u * u * u; },
    easeBothStrong: function (t) {
      if (t < 0.5) { return 8 * t * t * t * t; }
      var u = 1 - t;
      return 1 - 8 * u * u * u * u;
    },
    elasticIn: function (t) {
      if (t === 0 || t === 1) { return t; }
      var p = 0.3, s = p / 4;
      t -= 1;
      return -(Math.pow(2, 10 * t) * Math.sin((t - s) * (2 * Math.PI) / p));
    },
    elasticOut: function (t) {
      if (t === 0 || t === 1) { return t; }
      var p = 0.3, s = p / 4;
      return Math.pow(2, -10 * t) * Math.sin((t - s) * (2 * Math.PI) / p) + 1;
    },
    elasticBoth: function (t) {
      if (t === 0 || t === 1) { return t; }
      var p = 0.45, s = p / 4;
      t = t * 2 - 1;
      if (t < 0) {
        return -0.5 * (Math.pow(2, 10 * t) * Math.sin((t - s) * (2 * Math.PI) / p));
      }
      return Math.pow(2, -10 * t) * Math.sin((t - s) * (2 * Math.PI) / p) * 0.5 + 1;
    },
    backIn: function (t) { return t * t * ((BACK + 1) * t - BACK); },
    backOut: function (t) { t -= 1; return t * t * ((BACK + 1) * t + BACK) + 1; },
    backBoth: function (t) {
      var s = BACK * 1.525;
      t *= 2;
      if (t < 1) { return 0.5 * (t * t * ((s + 1) * t - s)); }
      t -= 2;
      return 0.5 * (t * t * ((s + 1) * t + s) + 2);
    },
    bounceIn: function (t) { return 1 - bounceOut(1 - t); },
    bounceOut: bounceOut,
    bounceBoth: function (t) {
      return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) * 0.5 : bounceOut(2 * t - 1) * 0.5 + 0.5;
    }
  };

  function easingByName(name) {
    return Object.prototype.hasOwnProperty.call(EASING, name) ? EASING[name] : EASING.easeNone;
  }

  // -------------------------------------------------------------- animation

  // One frame loop drives every running tween of the page.
  var tweens = [];
  var frameRequested = false;
  var requestFrame = window.requestAnimationFrame
    ? function (fn) { window.requestAnimationFrame(fn); }
    : function (fn) { window.setTimeout(fn, 16); };

  function runTween(tween, progress) {
    try {
      tween.step(tween.ease(progress));
      if (progress >= 1) {
        tween.finished = true;
        if (tween.done) { tween.done(); }
      }
    } catch (e) {
      tween.finished = true;
      warn('an animation step failed: ' + (e && e.message));
    }
  }

  function frame() {
    frameRequested = false;
    var t = now();
    var running = tweens;
    tweens = [];
    running.forEach(function (tween) {
      if (tween.finished) { return; }
      var progress = tween.duration > 0 ? Math.min(1, (t - tween.start) / tween.duration) : 1;
      runTween(tween, progress);
      if (!tween.finished) { tweens.push(tween); }
    });
    if (tweens.length && !frameRequested) {
      frameRequested = true;
      requestFrame(frame);
    }
  }

  // step(value) receives the eased progress; done() runs once at the end.
  function animate(durationMs, ease, step, done) {
    var tween = { start: now(), duration: Math.max(0, durationMs), ease: ease, step: step, done: done, finished: false };
    if (tween.duration === 0) {
      runTween(tween, 1);
      return tween;
    }
    tweens.push(tween);
    if (!frameRequested) {
      frameRequested = true;
      requestFrame(frame);
    }
    return tween;
  }

  // Ends a running tween at once in its final state.
  function finish(tween) {
    if (tween && !tween.finished) {
      runTween(tween, 1);
    }
  }

  // ------------------------------------------------------------- switchable

  var SWITCHABLE_DEFAULTS = {
    navCls: 'ks-switchable-nav',
    contentCls: 'ks-switchable-content',
    triggerType: 'mouse',
    delay: 0.1,
    activeTriggerCls: 'ks-active',
    steps: 1,
    viewSize: [],
    effect: 'none',
    duration: 0.5,
    easing: 'easeNone',
    autoplay: false,
    interval: 5,
    pauseOnHover: true,
    circular: false,
    hasTriggers: true,
    activeIndex: 0
  };

  var TYPE_DEFAULTS = {
    Tabs: {},
    Slide: { autoplay: true, circular: true },
    Carousel: { circular: true, prevBtnCls: 'ks-switchable-prev-btn', nextBtnCls: 'ks-switchable-next-btn', disableBtnCls: 'ks-switchable-disable-btn' },
    Accordion: { triggerCls: 'ks-switchable-trigger', panelCls: 'ks-switchable-panel', triggerType: 'click', multiple: false }
  };

  function Switchable(el, type, config) {
    var self = this;
    var cfg = merge(merge(SWITCHABLE_DEFAULTS, TYPE_DEFAULTS[type]), config);
    self.el = el;
    self.type = type;
    self.cfg = cfg;
    self.steps = Math.max(1, Math.floor(number(cfg.steps, 1)));
    self.duration = Math.max(0, number(cfg.duration, 0.5)) * 1000;
    self.ease = easingByName(cfg.easing);
    self.effect = String(cfg.effect || 'none').toLowerCase();
    self.tween = null;

    if (type === 'Accordion') {
      self.triggers = cfg.hasTriggers ? allByClass(el, cfg.triggerCls) : [];
      self.panels = allByClass(el, cfg.panelCls);
      self.content = self.panels.length ? self.panels[0].parentNode : null;
    } else {
      var nav = cfg.hasTriggers ? firstByClass(el, cfg.navCls) : null;
      self.triggers = elementChildren(nav);
      self.content = firstByClass(el, cfg.contentCls);
      self.panels = elementChildren(self.content);
    }
    self.length = Math.ceil(self.panels.length / self.steps);
    if (!self.length) {
      return; // nothing to switch
    }
    var start = Math.floor(number(cfg.activeIndex, 0));
    self.activeIndex = start >= 0 && start < self.length ? start : 0;

    self.initView();
    self.initTriggers();
    if (type === 'Carousel') { self.initButtons(); }
    if (cfg.autoplay) { self.initAutoplay(); }
  }

  Switchable.prototype.pagePanels = function (index) {
    return this.panels.slice(index * this.steps, index * this.steps + this.steps);
  };

  Switchable.prototype.isScroll = function () {
    return this.effect === 'scrollx' || this.effect === 'scrolly';
  };

  // Width (scrollx) or height (scrolly) of one page.
  Switchable.prototype.viewSize = function () {
    var configured = Array.isArray(this.cfg.viewSize) ? this.cfg.viewSize : [];
    var first = this.panels[0];
    if (this.effect === 'scrolly') {
      return number(configured[1], 0) || first.offsetHeight * this.steps;
    }
    return number(configured[0], 0) || first.offsetWidth * this.steps;
  };

  Switchable.prototype.initView = function () {
    var self = this, cfg = self.cfg;
    var active = self.pagePanels(self.activeIndex);

    self.triggers.forEach(function (trigger, i) {
      if (i === self.activeIndex) {
        addClass(trigger, cfg.activeTriggerCls);
      } else if (self.type !== 'Accordion' || !cfg.multiple) {
        removeClass(trigger, cfg.activeTriggerCls);
      }
    });

    if (self.effect === 'fade') {
      self.panels.forEach(function (panel) {
        var on = active.indexOf(panel) >= 0;
        panel.style.display = 'block';
        panel.style.position = 'absolute';
        panel.style.opacity = on ? '1' : '0';
        panel.style.zIndex = on ? '9' : '1';
      });
    } else if (self.isScroll() && self.content) {
      self.panels.forEach(function (panel) { panel.style.display = 'block'; });
      self.content.style.position = 'absolute';
      var parent = self.content.parentNode;
      if (parent && parent.nodeType === 1 && window.getComputedStyle(parent).position === 'static') {
        parent.style.position = 'relative';
      }
      if (self.effect === 'scrollx') {
        self.panels.forEach(function (panel) { panel.style.cssFloat = 'left'; });
      }
      self.layoutScroll();
      self.content.style[self.effect === 'scrollx' ? 'left' : 'top'] = -self.size * self.activeIndex + 'px';
    } else {
      self.panels.forEach(function (panel) {
        panel.style.display = active.indexOf(panel) >= 0 ? 'block' : 'none';
      });
    }
  };

  // Keeps the content wide enough for the panels to line up; an unknown
  // size (pictures not laid out yet) is measured again at the next switch.
  Switchable.prototype.layoutScroll = function () {
    var size = this.viewSize();
    this.size = size;
    if (this.effect === 'scrollx' && size > 0) {
      this.content.style.width = size * (this.panels.length / this.steps) + 'px';
    }
  };

  Switchable.prototype.initTriggers = function () {
    var self = this, cfg = self.cfg;
    var delay = Math.max(0, number(cfg.delay, 0.1)) * 1000;
    var pending = null;
    self.triggers.forEach(function (trigger, i) {
      if (i >= self.length) { return; }
      on(trigger, 'click', function () {
        if (pending !== null) { window.clearTimeout(pending); pending = null; }
        self.onTrigger(i);
      });
      if (cfg.triggerType === 'mouse') {
        on(trigger, 'mouseenter', function () {
          if (pending !== null) { window.clearTimeout(pending); }
          pending = later(function () { pending = null; self.onTrigger(i); }, delay);
        });
        on(trigger, 'mouseleave', function () {
          if (pending !== null) { window.clearTimeout(pending); pending = null; }
        });
      }
    });
  };

  Switchable.prototype.onTrigger = function (index) {
    if (this.type === 'Accordion' && this.cfg.multiple) {
      // each trigger opens and closes its own panels
      var panels = this.pagePanels(index);
      var open = panels.length && window.getComputedStyle(panels[0]).display !== 'none';
      panels.forEach(function (panel) { panel.style.display = open ? 'none' : 'block'; });
      var trigger = this.triggers[index];
      if (open) { removeClass(trigger, this.cfg.activeTriggerCls); } else { addClass(trigger, this.cfg.activeTriggerCls); }
      this.activeIndex = index;
      return;
    }
    this.switchTo(index);
  };

  Switchable.prototype.initButtons = function () {
    var self = this, cfg = self.cfg;
    self.prevBtn = firstByClass(self.el, cfg.prevBtnCls);
    self.nextBtn = firstByClass(self.el, cfg.nextBtnCls);
    if (self.prevBtn) { on(self.prevBtn, 'click', function () { self.prev(); }); }
    if (self.nextBtn) { on(self.nextBtn, 'click', function () { self.next(); }); }
    self.updateButtons();
  };

  Switchable.prototype.updateButtons = function () {
    var cls = this.cfg.disableBtnCls;
    if (this.cfg.circular || !cls) { return; }
    if (this.prevBtn) {
      if (this.activeIndex === 0) { addClass(this.prevBtn, cls); } else { removeClass(this.prevBtn, cls); }
    }
    if (this.nextBtn) {
      if (this.activeIndex === this.length - 1) { addClass(this.nextBtn, cls); } else { removeClass(this.nextBtn, cls); }
    }
  };

  Switchable.prototype.prev = function () {
    this.switchTo(this.activeIndex > 0 ? this.activeIndex - 1 : this.length - 1, false);
  };

  Switchable.prototype.next = function () {
    this.switchTo(this.activeIndex < this.length - 1 ? this.activeIndex + 1 : 0, true);
  };

  Switchable.prototype.initAutoplay = function () {
    var self = this;
    var interval = Math.max(0.1, number(self.cfg.interval, 5)) * 1000;
    var timer = null;
    function start() {
      if (timer === null) { timer = every(function () { self.next(); }, interval); }
    }
    function stop() {
      if (timer !== null) { window.clearInterval(timer); timer = null; }
    }
    if (self.cfg.pauseOnHover) {
      on(self.el, 'mouseenter', stop);
      on(self.el, 'mouseleave', start);
    }
    start();
  };

  Switchable.prototype.switchTo = function (index, forward) {
    var self = this, cfg = self.cfg;
    var from = self.activeIndex;
    if (index === from || index < 0 || index >= self.length) { return; }
    if (forward === undefined) { forward = index > from; }

    removeClass(self.triggers[from], cfg.activeTriggerCls);
    addClass(self.triggers[index], cfg.activeTriggerCls);
    self.activeIndex = index;
    if (self.type === 'Carousel') { self.updateButtons(); }

    finish(self.tween);
    self.tween = null;
    if (self.effect === 'fade') {
      self.fade(from, index);
    } else if (self.isScroll() && self.content) {
      self.scroll(from, index, forward);
    } else {
      self.pagePanels(from).forEach(function (panel) { panel.style.display = 'none'; });
      self.pagePanels(index).forEach(function (panel) { panel.style.display = 'block'; });
    }
  };

  Switchable.prototype.fade = function (from, to) {
    var outgoing = this.pagePanels(from);
    var incoming = this.pagePanels(to);
    incoming.forEach(function (panel) { panel.style.opacity = '1'; });
    this.tween = animate(this.duration, this.ease, function (p) {
      var opacity = String(Math.max(0, Math.min(1, 1 - p)));
      outgoing.forEach(function (panel) { panel.style.opacity = opacity; });
    }, function () {
      outgoing.forEach(function (panel) { panel.style.zIndex = '1'; panel.style.opacity = '0'; });
      incoming.forEach(function (panel) { panel.style.zIndex = '9'; });
    });
  };

  Switchable.prototype.scroll = function (from, to, forward) {
    var self = this;
    var prop = self.effect === 'scrollx' ? 'left' : 'top';
    if (!(self.size > 0)) { self.layoutScroll(); }
    var size = self.size;
    var content = self.content;
    var begin = parseFloat(content.style[prop]) || 0;
    var target = -size * to;
    var moved = [];
    var settle = null;

    // Circular wrap: the first (or last) page is moved next to the other
    // end, the content slides on to it and then jumps back, so the motion
    // never rewinds across all pages.
    if (self.cfg.circular && self.length > 1) {
      var total = size * self.length;
      if (forward && from === self.length - 1 && to === 0) {
        moved = self.pagePanels(0);
        moved.forEach(function (panel) { panel.style.position = 'relative'; panel.style[prop] = total + 'px'; });
        target = -total;
        settle = 0;
      } else if (!forward && from === 0 && to === self.length - 1) {
        moved = self.pagePanels(self.length - 1);
        moved.forEach(function (panel) { panel.style.position = 'relative'; panel.style[prop] = -total + 'px'; });
        target = size;
        settle = -size * (self.length - 1);
      }
    }

    self.tween = animate(self.duration, self.ease, function (p) {
      content.style[prop] = begin + (target - begin) * p + 'px';
    }, function () {
      if (settle !== null) {
        moved.forEach(function (panel) { panel.style.position = ''; panel.style[prop] = ''; });
        content.style[prop] = settle + 'px';
      }
    });
  };

  // ------------------------------------------------------------------ popup

  var POPUP_DELAY = 100;

  function pointOf(rect, point) {
    var p = String(point || 'cc');
    var v = p.charAt(0), h = p.charAt(1);
    return {
      x: rect.left + (h === 'l' ? 0 : h === 'r' ? rect.width : rect.width / 2),
      y: rect.top + (v === 't' ? 0 : v === 'b' ? rect.height : rect.height / 2)
    };
  }

  function Popup(el, cfg) {
    var self = this;
    self.el = el;
    self.align = cfg.align && typeof cfg.align === 'object' ? cfg.align : null;
    self.triggers = selectAll(document, cfg.trigger);
    self.current = null;
    self.showTimer = null;
    self.hideTimer = null;
    el.style.display = 'none';

    if (cfg.triggerType === 'click') {
      self.triggers.forEach(function (trigger) {
        on(trigger, 'click', function () {
          self.current = trigger;
          if (self.visible) { self.hide(); } else { self.show(); }
        });
      });
      return;
    }
    self.triggers.forEach(function (trigger) {
      on(trigger, 'mouseenter', function () { self.current = trigger; self.enter(); });
      on(trigger, 'mouseleave', function () { self.leave(); });
    });
    on(el, 'mouseenter', function () { self.cancelHide(); });
    on(el, 'mouseleave', function () { self.leave(); });
  }

  Popup.prototype.cancelHide = function () {
    if (this.hideTimer !== null) { window.clearTimeout(this.hideTimer); this.hideTimer = null; }
  };

  Popup.prototype.enter = function () {
    var self = this;
    self.cancelHide();
    if (self.visible || self.showTimer !== null) { return; }
    self.showTimer = later(function () { self.showTimer = null; self.show(); }, POPUP_DELAY);
  };

  Popup.prototype.leave = function () {
    var self = this;
    if (self.showTimer !== null) { window.clearTimeout(self.showTimer); self.showTimer = null; }
    self.cancelHide();
    self.hideTimer = later(function () { self.hideTimer = null; self.hide(); }, POPUP_DELAY);
  };

  Popup.prototype.show = function () {
    var el = this.el;
    el.style.display = 'block';
    el.style.position = 'absolute';
    if (window.getComputedStyle(el).zIndex === 'auto') { el.style.zIndex = '9999'; }
    this.visible = true;
    this.place();
  };

  Popup.prototype.hide = function () {
    this.el.style.display = 'none';
    this.visible = false;
  };

  // Puts the popup's point on the node's point, then moves it by offset.
  Popup.prototype.place = function () {
    var align = this.align;
    if (!align) { return; }
    var node = typeof align.node === 'string' ? queryFirst(document, align.node) : this.current;
    if (!node) { return; }
    var points = Array.isArray(align.points) ? align.points : ['cc', 'cc'];
    var offset = Array.isArray(align.offset) ? align.offset : [0, 0];
    var el = this.el;
    el.style.left = '0px';
    el.style.top = '0px';
    var own = el.getBoundingClientRect();
    var target = pointOf(node.getBoundingClientRect(), points[0]);
    var mine = pointOf({ left: 0, top: 0, width: own.width, height: own.height }, points[1]);
    el.style.left = (target.x - mine.x + number(offset[0], 0) - own.left) + 'px';
    el.style.top = (target.y - mine.y + number(offset[1], 0) - own.top) + 'px';
  };

  // -------------------------------------------------------------- countdown

  var UNITS = [['d', 86400], ['h', 3600], ['m', 60], ['s', 1]];

  // "YYYY-MM-DD hh:mm:ss" in local time; a number is the remaining time in ms.
  function endTimeOf(value) {
    if (typeof value === 'number' && isFinite(value)) { return Date.now() + value; }
    var text = String(value === undefined || value === null ? '' : value).trim();
    if (/^\d+$/.test(text)) { return Date.now() + parseInt(text, 10); }
    var m = /^(\d{4})[-\/.](\d{1,2})[-\/.](\d{1,2})(?:[ T]+(\d{1,2})(?::(\d{1,2}))?(?::(\d{1,2}))?)?$/.exec(text);
    if (m) {
      return new Date(+m[1], +m[2] - 1, +m[3], +(m[4] || 0), +(m[5] || 0), +(m[6] || 0)).getTime();
    }
    return NaN;
  }

  function pad(value, digits) {
    var s = String(value);
    while (s.length < digits) { s = '0' + s; }
    return s;
  }

  function Countdown(el, cfg) {
    var self = this;
    self.end = endTimeOf(cfg.endTime);
    if (isNaN(self.end)) {
      throw new Error('endTime "' + shorten(cfg.endTime, 40) + '" is not a date like 2016-11-11 00:00:00');
    }
    self.el = el;
    self.interval = Math.max(50, number(cfg.interval, 1000));
    self.minDigit = Math.max(1, Math.floor(number(cfg.minDigit, 1)));
    var unitCls = merge({ d: '.ks-d', h: '.ks-h', m: '.ks-m', s: '.ks-s' }, cfg.timeUnitCls);
    self.units = [];
    UNITS.forEach(function (unit) {
      var nodes = selectAll(el, unitCls[unit[0]]);
      if (nodes.length) { self.units.push({ nodes: nodes, seconds: unit[1] }); }
    });
    self.runNodes = selectAll(el, cfg.timeRunCls === undefined ? '.ks-countdown-run' : cfg.timeRunCls);
    self.endNodes = selectAll(el, cfg.timeEndCls === undefined ? '.ks-countdown-end' : cfg.timeEndCls);
    self.ended = false;
    self.tick();
  }

  Countdown.prototype.render = function (left) {
    var rest = Math.max(0, Math.ceil(left / 1000));
    var minDigit = this.minDigit;
    // The largest unit shown takes all larger ones; a unit that is not
    // shown stays inside the next unit that is.
    this.units.forEach(function (unit) {
      var value = Math.floor(rest / unit.seconds);
      rest -= value * unit.seconds;
      var text = pad(value, minDigit);
      unit.nodes.forEach(function (node) {
        if (node.textContent !== text) { node.textContent = text; }
      });
    });
  };

  Countdown.prototype.tick = function () {
    var self = this;
    var left = self.end - Date.now();
    self.render(left);
    if (left <= 0) {
      self.runNodes.forEach(function (node) { node.style.display = 'none'; });
      self.endNodes.forEach(showElement);
      self.ended = true;
      return;
    }
    if (!self.started) {
      self.started = true;
      self.endNodes.forEach(function (node) { node.style.display = 'none'; });
    }
    later(function () { self.tick(); }, Math.min(self.interval, left));
  };

  // ------------------------------------------------------------------ flash

  var FLASH_LABEL = 'Flash \u52a8\u753b'; // "Flash animation"

  function isFlash(el) {
    var type = (el.getAttribute('type') || '').toLowerCase();
    var src = el.getAttribute('src') || el.getAttribute('data') || el.getAttribute('movie') || '';
    var classid = (el.getAttribute('classid') || '').toLowerCase();
    return type.indexOf('shockwave') >= 0 || /\.swf($|[?#])/i.test(src) ||
      classid.indexOf('d27cdb6e') >= 0;
  }

  function cssLength(value) {
    var text = String(value || '').trim();
    if (/^\d+(\.\d+)?$/.test(text)) { return text + 'px'; }
    if (/^\d+(\.\d+)?(px|%|em|rem|vw|vh)$/i.test(text)) { return text; }
    return '';
  }

  function flashPlaceholder(el) {
    var box = document.createElement('div');
    var style = el.getAttribute('style');
    if (style) { box.setAttribute('style', style); }
    box.className = 'quorvel-flash' +
      ((el.getAttribute('wmode') || '').toLowerCase() === 'transparent' ? ' quorvel-flash-transparent' : '');
    var width = cssLength(el.getAttribute('width')) || el.style.width || '';
    var height = cssLength(el.getAttribute('height')) || el.style.height || '';
    if (!width || !height) {
      var rect = el.getBoundingClientRect();
      width = width || (rect.width || 300) + 'px';
      height = height || (rect.height || 150) + 'px';
    }
    box.style.width = width;
    box.style.height = height;
    box.setAttribute('title', FLASH_LABEL);
    box.setAttribute('data-flash-src', el.getAttribute('src') || el.getAttribute('data') || '');
    var label = document.createElement('span');
    label.className = 'quorvel-flash-label';
    label.textContent = FLASH_LABEL;
    box.appendChild(label);
    return box;
  }

  function replaceFlash(root) {
    var count = 0;
    var candidates = toArray(root.getElementsByTagName('object')).concat(toArray(root.getElementsByTagName('embed')));
    candidates.forEach(function (el) {
      if (!el.parentNode || !isFlash(el)) { return; }
      // an embed inside a flash object goes with its object
      for (var p = el.parentNode; p && p.nodeType === 1; p = p.parentNode) {
        if (p.getAttribute(STATE_ATTR) === 'flash-gone') { return; }
      }
      try {
        el.setAttribute(STATE_ATTR, 'flash-gone');
        el.parentNode.replaceChild(flashPlaceholder(el), el);
        count++;
      } catch (e) {
        warn('a flash element could not be replaced: ' + (e && e.message));
      }
    });
    return count;
  }

  // ---------------------------------------------------------------- startup

  var FACTORIES = {
    Tabs: function (el, cfg) { return new Switchable(el, 'Tabs', cfg); },
    Slide: function (el, cfg) { return new Switchable(el, 'Slide', cfg); },
    Carousel: function (el, cfg) { return new Switchable(el, 'Carousel', cfg); },
    Accordion: function (el, cfg) { return new Switchable(el, 'Accordion', cfg); },
    Popup: function (el, cfg) { return new Popup(el, cfg); },
    Countdown: function (el, cfg) { return new Countdown(el, cfg); }
  };

  // The shop page's reading: single quotes become double quotes, then JSON.
  function readConfig(el) {
    var text = el.getAttribute('data-widget-config');
    if (text === null || !text.trim()) { return {}; }
    var value = JSON.parse(text.replace(/'/g, '"'));
    return value && typeof value === 'object' && !Array.isArray(value) ? value : {};
  }

  function startWidget(el, summary) {
    if (el.hasAttribute(STATE_ATTR)) { return; }
    var type = (el.getAttribute('data-widget-type') || '').trim();
    if (!Object.prototype.hasOwnProperty.call(FACTORIES, type)) {
      el.setAttribute(STATE_ATTR, 'unknown');
      summary.unknown++;
      return;
    }
    var cfg;
    try {
      cfg = readConfig(el);
    } catch (e) {
      el.setAttribute(STATE_ATTR, 'inert');
      summary.inert++;
      warn(type + ' widget left inactive: data-widget-config is not JSON once quotes are swapped (' +
        (e && e.message) + '): ' + shorten(el.getAttribute('data-widget-config'), 120));
      return;
    }
    try {
      FACTORIES[type](el, cfg);
      el.setAttribute(STATE_ATTR, 'on');
      summary.started++;
    } catch (e) {
      el.setAttribute(STATE_ATTR, 'inert');
      summary.inert++;
      warn(type + ' widget left inactive: ' + (e && e.message));
    }
  }

  function start(root) {
    var began = now();
    var summary = { started: 0, inert: 0, unknown: 0, flash: 0, ms: 0 };
    try {
      root = root || document;
      summary.flash = replaceFlash(root);
      var nodes = toArray(root.querySelectorAll('.J_TWidget[data-widget-type]'));
      for (var i = 0; i < nodes.length; i++) {
        startWidget(nodes[i], summary);
      }
    } catch (e) {
      warn('start-up stopped early: ' + (e && e.message));
    }
    summary.ms = now() - began;
    api.last = summary;
    return summary;
  }

  var api = {
    start: start,
    easing: EASING,
    last: null
  };
  window.QuorvelWidgets = api;

  function autoStart() {
    if (document.documentElement && document.documentElement.hasAttribute('data-quorvel-manual')) {
      return; // the page starts the widgets itself
    }
    start(document);
  }

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', autoStart);
  } else {
    autoStart();
  }
})(window, document);
