/*
 * Quorvel preview widgets.
 *
 * Brings the marketplace's widget markup to life in the local preview pages,
 * without any download: every element of class "J_TWidget" that carries a
 * data-widget-type becomes a widget (Tabs, Slide, Carousel, Accordion, Popup,
 * Countdown; Compatible is known and does nothing). The configuration is read
 * from data-widget-config the way the shop page reads it: every single quote
 * becomes a double quote and the text is parsed as JSON. A widget whose
 * configuration does not parse stays inert and writes one line to the
 * console; it never stops the other widgets.
 *
 * Pictures given by data-ks-lazyload are loaded at start-up, as the shop's
 * lazy loader does. Flash embeds cannot play in today's browsers; they are
 * replaced in the preview by a neutral box of the same size. A picture that
 * cannot be loaded (sample addresses exist on no server) is drawn as a
 * labelled stand-in of its size, its file name and its width x height.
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

  // ------------------------------------------------------------- lifecycle

  // Each started widget owns what it set going: listeners, timers, intervals
  // and tweens, recorded in its life while it starts and while its own
  // listeners and timers run. stop(root) ends all of it, so that new markup
  // can be started in place with nothing of the old left running.
  var lives = [];
  var owner = null;

  function Life(el) {
    this.el = el;
    this.listeners = [];
    this.timers = {};
    this.intervals = {};
    this.tweens = [];
    this.stopped = false;
  }

  function within(life, fn) {
    var before = owner;
    owner = life;
    try {
      return fn();
    } finally {
      owner = before;
    }
  }

  function on(el, type, handler) {
    var life = owner;
    var listener = function (event) {
      if (life && life.stopped) { return; }
      try {
        within(life, function () { handler(event); });
      } catch (e) {
        warn('a widget handler failed: ' + (e && e.message));
      }
    };
    el.addEventListener(type, listener);
    if (life) { life.listeners.push([el, type, listener]); }
  }

  function later(fn, ms) {
    var life = owner;
    var id = window.setTimeout(function () {
      if (life) { delete life.timers[id]; }
      if (life && life.stopped) { return; }
      try {
        within(life, fn);
      } catch (e) {
        warn('a widget timer failed: ' + (e && e.message));
      }
    }, ms);
    if (life) { life.timers[id] = true; }
    return id;
  }

  function every(fn, ms) {
    var life = owner;
    var id = window.setInterval(function () {
      if (life && life.stopped) { return; }
      try {
        within(life, fn);
      } catch (e) {
        warn('a widget timer failed: ' + (e && e.message));
      }
    }, ms);
    if (life) { life.intervals[id] = true; }
    return id;
  }

  function endLife(life) {
    life.stopped = true;
    life.listeners.forEach(function (l) { l[0].removeEventListener(l[1], l[2]); });
    Object.keys(life.timers).forEach(function (id) { window.clearTimeout(Number(id)); });
    Object.keys(life.intervals).forEach(function (id) { window.clearInterval(Number(id)); });
    life.tweens.forEach(function (tween) { tween.finished = true; });
    life.listeners = [];
    life.timers = {};
    life.intervals = {};
    life.tweens = [];
    scrollers = scrollers.filter(function (s) { return s.el !== life.el; });
    life.el.removeAttribute(STATE_ATTR);
  }

  // Stops every widget at or below root (and every widget whose element has
  // left the page); returns how many were stopped.
  function stop(root) {
    root = root || document;
    var keep = [];
    var stopped = 0;
    lives.forEach(function (life) {
      if (root === document || root === life.el || root.contains(life.el) || !life.el.isConnected) {
        endLife(life);
        stopped++;
      } else {
        keep.push(life);
      }
    });
    lives = keep;
    return stopped;
  }

  // What the started widgets have running now.
  function running() {
    var count = { widgets: lives.length, listeners: 0, timers: 0, intervals: 0, tweens: 0 };
    lives.forEach(function (life) {
      count.listeners += life.listeners.length;
      count.timers += Object.keys(life.timers).length;
      count.intervals += Object.keys(life.intervals).length;
      count.tweens += life.tweens.filter(function (t) { return !t.finished; }).length;
    });
    return count;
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
    if (owner) {
      owner.tweens = owner.tweens.filter(function (t) { return !t.finished; });
      owner.tweens.push(tween);
      var life = owner;
      tween.done = done && function () { within(life, done); };
    }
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

  // Scrolling widgets, so that one started out of sight (in a hidden pop-up
  // or panel, where it measures 0) can measure its page size once shown.
  var scrollers = [];

  function remeasureWithin(root) {
    for (var i = 0; i < scrollers.length; i++) {
      if (scrollers[i].el !== root && root.contains(scrollers[i].el)) {
        scrollers[i].remeasure();
      }
    }
  }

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
    // Marks the triggers for the page style: outside a ks-switchable-nav
    // list a current trigger whose class hides it keeps its place (see
    // quorvel-shop.css; the items of such lists keep their rule of their own).
    self.triggers.forEach(function (trigger) {
      var list = trigger.parentNode;
      if (!(list && list.classList && list.classList.contains('ks-switchable-nav'))) {
        trigger.setAttribute('data-quorvel-trigger', '');
      }
    });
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
      scrollers.push(self);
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

  // Measures again (the widget has come into sight) and puts the current
  // page in view if the size has changed.
  Switchable.prototype.remeasure = function () {
    var before = this.size;
    this.layoutScroll();
    if (this.size > 0 && this.size !== before) {
      finish(this.tween);
      this.tween = null;
      this.content.style[this.effect === 'scrollx' ? 'left' : 'top'] = -this.size * this.activeIndex + 'px';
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
      panels.forEach(function (panel) {
        panel.style.display = open ? 'none' : 'block';
        if (!open) { remeasureWithin(panel); }
      });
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
      self.pagePanels(index).forEach(function (panel) {
        panel.style.display = 'block';
        remeasureWithin(panel);
      });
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
    var content = self.content;
    if (!(self.size > 0)) {
      // started out of sight: the page it is on is known only now
      self.layoutScroll();
      content.style[prop] = -self.size * from + 'px';
    }
    var size = self.size;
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

  // An align point is read letter by letter, as the shop does: the first
  // letter is the row (t, c, b; anything else is the top), the second the
  // column (l, c, r; anything else is the left). So 'lc' is top centre.
  function pointOf(rect, point) {
    var p = String(point === undefined || point === null ? '' : point);
    var v = p.charAt(0), h = p.charAt(1);
    return {
      x: rect.left + (h === 'c' ? rect.width / 2 : h === 'r' ? rect.width : 0),
      y: rect.top + (v === 'c' ? rect.height / 2 : v === 'b' ? rect.height : 0)
    };
  }

  // The shop's overlays mark their state with classes ('ks-popup-hidden'
  // and 'ks-popup-shown', likewise 'ks-overlay-'); markup that carries them
  // has them switched.
  function markShown(el, shown) {
    ['ks-popup', 'ks-overlay'].forEach(function (prefix) {
      var from = prefix + (shown ? '-hidden' : '-shown');
      if (el.classList.contains(from)) {
        el.classList.remove(from);
        el.classList.add(prefix + (shown ? '-shown' : '-hidden'));
      }
    });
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
    // A layer inside its trigger (the arrows of a carousel) stays while the
    // mouse moves from it onto the rest of the trigger: it goes once the
    // mouse has left both.
    on(el, 'mouseleave', function (event) {
      var to = event.relatedTarget;
      for (var i = 0; to && i < self.triggers.length; i++) {
        if (self.triggers[i].contains(to)) { return; }
      }
      self.leave();
    });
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

  // Shown and hidden by display and by visibility: the shop's positioned
  // overlays (a magnifier layer, say) start as display:block with
  // visibility:hidden.
  Popup.prototype.show = function () {
    var el = this.el;
    el.style.display = 'block';
    el.style.visibility = 'visible';
    markShown(el, true);
    el.style.position = 'absolute';
    if (window.getComputedStyle(el).zIndex === 'auto') { el.style.zIndex = '9999'; }
    this.visible = true;
    this.place();
    remeasureWithin(el);
  };

  Popup.prototype.hide = function () {
    var el = this.el;
    el.style.display = 'none';
    el.style.visibility = 'hidden';
    markShown(el, false);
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

  // --------------------------------------------------------------- pictures

  var STAND_IN_ATTR = 'data-quorvel-stand-in';
  var NO_ADDRESS = /^\s*(data:|about:|javascript:|$)/i;

  function fileNameOf(address) {
    var name = String(address).split(/[?#]/)[0].replace(/\/+$/, '').split('/').pop() || 'picture';
    try {
      return decodeURIComponent(name);
    } catch (e) {
      return name;
    }
  }

  // A size written into a file name: "item-310x310.jpg", "card-180x255-1.jpg".
  function sizeInName(name) {
    var m = /(?:^|[^\d])(\d{2,4})[xX](\d{2,4})(?=(?:[-_]\d+)?\.[A-Za-z]{3,4}(?:$|[^A-Za-z]))/.exec(name);
    return m ? { w: +m[1], h: +m[2] } : null;
  }

  // A length in pixels ("310", "310px"), else 0.
  function pixels(value) {
    var m = /^\s*(\d+(?:\.\d+)?)\s*(px)?\s*$/i.exec(String(value === null || value === undefined ? '' : value));
    return m ? Math.round(parseFloat(m[1])) : 0;
  }

  // What the markup says (w, h), completed from the file name: its size,
  // or its shape when one side is given. Unknown sides stay 0.
  function completeSize(w, h, name) {
    if (w && h) { return { w: w, h: h }; }
    var named = sizeInName(name);
    if (!named) { return { w: w, h: h }; }
    if (w) { return { w: w, h: Math.round(w * named.h / named.w) }; }
    if (h) { return { w: Math.round(h * named.w / named.h), h: h }; }
    return named;
  }

  function xmlText(text) {
    return String(text).replace(/[&<>"']/g, function (c) {
      return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
    });
  }

  // A hue of its own for each address, so stand-ins of different pictures
  // are told apart at a glance (and none has the page's own grey).
  function hueOf(address) {
    var hash = 5381;
    for (var i = 0; i < address.length; i++) { hash = ((hash * 33) ^ address.charCodeAt(i)) >>> 0; }
    return hash % 360;
  }

  // A picture of w x h in the address's hue: a box with a dashed edge and a
  // cross, and the label (file name; the size it is drawn at) in the middle
  // where two lines fit. Unknown sides are drawn at a default size and
  // labelled "?".
  function standInUrl(address, w, h) {
    var name = fileNameOf(address);
    var label = (w || '?') + '\u00d7' + (h || '?');
    w = w || (h ? h : 160);
    h = h || Math.max(40, Math.round(w / 2));
    var hue = hueOf(address);
    var tone = function (saturation, lightness) { return 'hsl(' + hue + ',' + saturation + '%,' + lightness + '%)'; };
    // text width in ems, roughly: wide (CJK) characters 1, others 0.6
    var ems = function (text) {
      var n = 0;
      for (var i = 0; i < text.length; i++) { n += text.charCodeAt(i) >= 0x2e80 ? 1 : 0.6; }
      return n;
    };
    var room = w - 8;
    var size = Math.max(9, Math.min(16, Math.floor(h / 4), Math.floor(room / Math.max(ems(name), ems(label), 4))));
    var shown = name;
    if (ems(name) * size > room) { // still too long: cut out the middle
      var keep = Math.max(2, Math.floor((room / size - 1.8) / 0.6 / 2));
      shown = name.slice(0, keep) + '...' + name.slice(name.length - keep);
    }
    var svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + w + '" height="' + h +
      '" viewBox="0 0 ' + w + ' ' + h + '" preserveAspectRatio="none">' +
      '<rect width="' + w + '" height="' + h + '" fill="' + tone(65, 84) + '"/>' +
      '<path d="M0 0L' + w + ' ' + h + 'M' + w + ' 0L0 ' + h + '" stroke="' + tone(45, 72) + '" stroke-width="1"/>' +
      '<rect x="0.5" y="0.5" width="' + (w - 1) + '" height="' + (h - 1) +
      '" fill="none" stroke="' + tone(45, 42) + '" stroke-dasharray="4 3"/>' +
      // an icon too small for two lines of text is drawn without them
      (h < 2.4 * size ? '' :
        '<g font-family="sans-serif" font-size="' + size + '" fill="' + tone(50, 22) + '" text-anchor="middle">' +
        '<text x="' + w / 2 + '" y="' + (h / 2 - size * 0.2) + '">' + xmlText(shown) + '</text>' +
        '<text x="' + w / 2 + '" y="' + (h / 2 + size * 1.1) + '">' + label + '</text></g>') + '</svg>';
    return 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
  }

  // The chat service's online-status picture, a 16 x 16 icon; blocks of
  // chat entries are laid out around it.
  var CHAT_STATUS = /\/(?:real)?online\.aw(?:[?#]|$)/;

  // An <img> that failed: its size from its width/height attributes or its
  // inline style, else from its file name (a chat status picture: its
  // icon size), else as laid out.
  function standInPicture(img) {
    var address = img.getAttribute('src');
    if (address === null || NO_ADDRESS.test(address)) { return; }
    var name = fileNameOf(address);
    var size = completeSize(pixels(img.getAttribute('width')) || pixels(img.style.width),
      pixels(img.getAttribute('height')) || pixels(img.style.height), name);
    if (!size.w && !size.h && CHAT_STATUS.test(address)) { size = { w: 16, h: 16 }; }
    if (!size.w && !size.h) {
      var rect = img.getBoundingClientRect();
      if (rect.width >= 24 && rect.height >= 24) { size = { w: Math.round(rect.width), h: Math.round(rect.height) }; }
    }
    img.setAttribute(STAND_IN_ATTR, address);
    img.src = standInUrl(address, size.w, size.h);
    // once shown, drawn again at the size the page draws it at (a picture
    // stretched or squeezed by its box says so); an unknown size stays "?"
    img.addEventListener('load', function redraw() {
      img.removeEventListener('load', redraw);
      if (img.getAttribute(STAND_IN_ATTR) !== address) { return; }
      var drawn = img.getBoundingClientRect();
      var w = Math.round(drawn.width), h = Math.round(drawn.height);
      if (size.w && size.h && w > 0 && h > 0 && (w !== size.w || h !== size.h)) { img.src = standInUrl(address, w, h); }
    });
  }

  function onPictureError(event) {
    var el = event.target;
    // an error that arrives after the address has changed (a lazy picture
    // swapped in) is about the old address: the new one is still loading
    if (el && el.nodeType === 1 && el.tagName === 'IMG' && el.complete) {
      try {
        standInPicture(el);
      } catch (e) {
        warn('a picture stand-in failed: ' + (e && e.message));
      }
    }
  }

  // The shop's lazy loader puts the data-ks-lazyload address into src when
  // the picture comes near the screen; the preview loads them all at once.
  function loadLazyPictures(root) {
    var count = 0;
    var marked = root.querySelectorAll('img[data-ks-lazyload]');
    for (var i = 0, n = marked.length; i < n; i++) {
      var img = marked[i];
      var address = img.getAttribute('data-ks-lazyload').trim();
      if (address && img.getAttribute('src') !== address) {
        img.setAttribute('src', address);
        count++;
      }
    }
    return count;
  }

  // Pictures whose failure went unheard (it came before the script ran, or
  // outside the page) get their stand-ins.
  function standInFailed(root) {
    var pictures = root.getElementsByTagName('img');
    for (var i = 0, n = pictures.length; i < n; i++) {
      var img = pictures[i];
      if (img.complete && img.naturalWidth === 0 && img.naturalHeight === 0 &&
          !/\.svg([?#]|$)/i.test(img.getAttribute('src') || '')) {
        standInPicture(img);
      }
    }
  }

  var URL_IN_CSS = /url\(\s*(['"]?)(.*?)\1\s*\)/gi;

  // Backgrounds: inline ones, `background` attributes (<table background>)
  // and the rules of the page's <style> elements. Each address is tried
  // once with a picture of its own; on failure everything showing it gets a
  // stand-in of the size in the file name, else of its own size (style,
  // else as laid out; for a rule, the first element it applies to).
  function standInBackgrounds(root) {
    var users = {};
    function use(address, user) {
      address = String(address).trim();
      if (NO_ADDRESS.test(address)) { return; }
      if (!Object.prototype.hasOwnProperty.call(users, address)) { users[address] = []; }
      users[address].push(user);
    }
    function urlsIn(image, user) {
      var m;
      URL_IN_CSS.lastIndex = 0;
      while ((m = URL_IN_CSS.exec(image || '')) !== null) { use(m[2], user); }
    }
    // (case-sensitive matching: the case-insensitive form is many times slower)
    toArray(root.querySelectorAll('[style*="url("], [style*="URL("]')).forEach(function (el) {
      urlsIn(el.style.backgroundImage, { style: el.style, el: el });
    });
    toArray(root.querySelectorAll('[background]')).forEach(function (el) {
      use(el.getAttribute('background'), { attribute: el });
    });
    styleRules(root).forEach(function (rule) {
      urlsIn(rule.style.backgroundImage, { style: rule.style, selector: rule.selectorText });
    });
    Object.keys(users).forEach(function (address) {
      var probe = new Image();
      probe.onerror = function () {
        try {
          users[address].forEach(function (user) { standInBackground(user, address); });
        } catch (e) {
          warn('a background stand-in failed: ' + (e && e.message));
        }
      };
      probe.src = address;
    });
  }

  // The style rules of the <style> elements below root (nested rules of
  // media blocks too).
  function styleRules(root) {
    var rules = [];
    function collect(list) {
      for (var i = 0; list && i < list.length; i++) {
        if (list[i].style && list[i].selectorText) { rules.push(list[i]); } else if (list[i].cssRules) { collect(list[i].cssRules); }
      }
    }
    toArray(root.querySelectorAll('style')).forEach(function (element) {
      try {
        collect(element.sheet && element.sheet.cssRules);
      } catch (e) { /* a sheet that cannot be read has nothing for us */ }
    });
    return rules;
  }

  function standInBackground(user, address) {
    var el = user.attribute || user.el || (user.selector ? safeQuery(user.selector) : null);
    var size = completeSize(0, 0, fileNameOf(address));
    if (!size.w && el) {
      size = {
        w: pixels(el.style.width) || pixels(el.getAttribute('width')) || el.clientWidth,
        h: pixels(el.style.height) || pixels(el.getAttribute('height')) || el.clientHeight
      };
    }
    if (!size.w || !size.h) { return; } // no size to draw at
    var url = standInUrl(address, size.w, size.h);
    if (user.attribute) {
      user.attribute.setAttribute('background', url);
    } else {
      user.style.backgroundImage = user.style.backgroundImage.replace(URL_IN_CSS, function (whole, quote, found) {
        return found.trim() === address ? 'url("' + url + '")' : whole;
      });
    }
    if (el) { el.setAttribute(STAND_IN_ATTR, address); }
  }

  function safeQuery(selector) {
    try {
      return document.querySelector(selector);
    } catch (e) {
      return null;
    }
  }

  // ---------------------------------------------------------------- startup

  var FACTORIES = {
    Tabs: function (el, cfg) { return new Switchable(el, 'Tabs', cfg); },
    Slide: function (el, cfg) { return new Switchable(el, 'Slide', cfg); },
    Carousel: function (el, cfg) { return new Switchable(el, 'Carousel', cfg); },
    Accordion: function (el, cfg) { return new Switchable(el, 'Accordion', cfg); },
    Popup: function (el, cfg) { return new Popup(el, cfg); },
    Countdown: function (el, cfg) { return new Countdown(el, cfg); },
    // the shop's compatibility layer for old browsers: nothing to do here
    Compatible: function () {}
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
    var life = new Life(el);
    try {
      within(life, function () { FACTORIES[type](el, cfg); });
      lives.push(life);
      el.setAttribute(STATE_ATTR, 'on');
      summary.started++;
    } catch (e) {
      endLife(life);
      el.setAttribute(STATE_ATTR, 'inert');
      summary.inert++;
      warn(type + ' widget left inactive: ' + (e && e.message));
    }
  }

  function start(root) {
    var began = now();
    var summary = { started: 0, inert: 0, unknown: 0, flash: 0, lazy: 0, ms: 0 };
    try {
      root = root || document;
      summary.flash = replaceFlash(root);
      summary.lazy = loadLazyPictures(root);
      var nodes = toArray(root.querySelectorAll('.J_TWidget[data-widget-type]'));
      for (var i = 0; i < nodes.length; i++) {
        startWidget(nodes[i], summary);
      }
    } catch (e) {
      warn('start-up stopped early: ' + (e && e.message));
    }
    summary.ms = now() - began;
    api.last = summary;
    checkPicturesOnceLoaded(root);
    return summary;
  }

  // Stand-ins need no hurry: for the page they wait until it has loaded
  // (every picture has then loaded or failed), which keeps them out of the
  // widgets' start-up; a part started later is looked at at once.
  var pageChecked = false;

  function checkPictures(root) {
    try {
      standInFailed(root);
      standInBackgrounds(root);
    } catch (e) {
      warn('the picture stand-ins stopped early: ' + (e && e.message));
    }
  }

  function checkPicturesOnceLoaded(root) {
    if (root !== document) {
      checkPictures(root);
    } else if (!pageChecked) {
      pageChecked = true;
      if (document.readyState === 'complete') {
        checkPictures(document);
      } else {
        window.addEventListener('load', function () { checkPictures(document); });
      }
    }
  }

  var api = {
    start: start,
    stop: stop,
    running: running,
    easing: EASING,
    last: null
  };
  window.QuorvelWidgets = api;

  // Load errors do not bubble; they are caught on their way down.
  document.addEventListener('error', onPictureError, true);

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
