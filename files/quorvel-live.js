/*
 * Quorvel live preview.
 *
 * Loaded by the live page of a generator window (served by the program's
 * local server). Follows the window's form through server-sent events: each
 * new module replaces the old one in place, without reloading the page; the
 * scroll position stays and the module's widgets are stopped and started
 * again. When the window cannot generate, the last good module stays and a
 * bar names the reason; when the window is closed, the bar says so.
 *
 * ASCII only, like the widget script.
 */
(function (window, document) {
  'use strict';

  var script = document.currentScript;
  var eventsUrl = script.getAttribute('data-events');
  var version = Number(script.getAttribute('data-version')) || 0;
  var moduleVersion = Number(script.getAttribute('data-module-version')) || 0;
  var bar = null;

  function showBar(text) {
    if (!bar) {
      bar = document.createElement('div');
      bar.setAttribute('data-quorvel-live-bar', '');
      bar.setAttribute('role', 'alert');
      bar.style.cssText = 'position:fixed;left:0;right:0;top:0;z-index:2147483647;padding:8px 16px;' +
        'background:#fff3cd;color:#7a4b00;border-bottom:1px solid #e0b84c;font:14px/1.4 sans-serif;text-align:center';
      document.body.appendChild(bar);
    }
    bar.textContent = text;
    bar.hidden = false;
  }

  function hideBar() {
    if (bar) { bar.hidden = true; }
  }

  function roots() {
    return Array.prototype.slice.call(document.querySelectorAll('[data-quorvel-live]'));
  }

  function swap(module) {
    var x = window.scrollX, y = window.scrollY;
    var widgets = window.QuorvelWidgets;
    roots().forEach(function (root) {
      if (widgets && widgets.stop) { widgets.stop(root); }
      root.innerHTML = module;
      if (widgets) { widgets.start(root); }
    });
    window.scrollTo(x, y);
  }

  function apply(state) {
    if (state.version <= version) { return; }
    version = state.version;
    if (state.closed) {
      showBar(state.closed);
      return;
    }
    if (state.moduleVersion > moduleVersion) {
      moduleVersion = state.moduleVersion;
      swap(state.module);
    }
    if (state.refusal) { showBar(state.refusal); } else { hideBar(); }
    document.documentElement.setAttribute('data-quorvel-version', String(version));
  }

  function begin() {
    var refusal = script.getAttribute('data-refusal');
    var closed = script.getAttribute('data-closed');
    document.documentElement.setAttribute('data-quorvel-version', String(version));
    if (closed) { showBar(closed); return; }
    if (refusal) { showBar(refusal); }
    var source = new window.EventSource(eventsUrl + '?since=' + version);
    source.onmessage = function (event) {
      var state;
      try { state = JSON.parse(event.data); } catch (e) { return; }
      // a page that reconnects asks only for what it has not seen
      if (state.closed) { source.close(); }
      apply(state);
    };
  }

  window.QuorvelLive = { version: function () { return version; } };
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', begin);
  } else {
    begin();
  }
})(window, document);
