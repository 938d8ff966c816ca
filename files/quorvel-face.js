/*
 * Quorvel in the browser: the catalogue's filter, and a window's form drawn
 * from the window's own form data (groups, tab pages, labels, kinds, units,
 * what is shown), beside its live preview. Every action a user takes here
 * is sent to the program, which runs the window's own handlers and answers
 * with the state of every control and what the action gave: the text for
 * the clipboard, the window's messages, pages to open.
 *
 * ASCII only.
 */
(function (window, document) {
  'use strict';

  var body = document.body;

  // ------------------------------------------------------------ catalogue

  function startCatalogue() {
    var filter = document.querySelector('[data-filter]');
    filter.addEventListener('input', function () {
      var words = filter.value.trim().toLowerCase();
      document.querySelectorAll('main section').forEach(function (section) {
        var any = false;
        section.querySelectorAll('li').forEach(function (li) {
          var a = li.querySelector('[data-window]');
          var text = (a.textContent + ' ' + a.getAttribute('data-window')).toLowerCase();
          li.hidden = words !== '' && text.indexOf(words) < 0;
          any = any || !li.hidden;
        });
        section.hidden = !any;
      });
    });
  }

  // --------------------------------------------------------------- window

  var here = body.getAttribute('data-here');
  var elements = {};   // control name -> its element
  var cells = {};      // control name -> the element shown or hidden with it
  var lists = {};      // combo name -> its datalist
  var itemsOf = {};    // combo name -> the items shown
  var queue = [];      // actions waiting to be sent, one at a time
  var sending = false;
  var status, result;

  function el(tag, attrs, text) {
    var e = document.createElement(tag);
    Object.keys(attrs || {}).forEach(function (k) { e.setAttribute(k, attrs[k]); });
    if (text !== undefined) { e.textContent = text; }
    return e;
  }

  function send(action) {
    // typing into one box in a row sends only the latest text
    var last = queue[queue.length - 1];
    if (last && !last.click && !action.click && last.name === action.name) {
      last.value = action.value;
    } else {
      queue.push(action);
    }
    pump();
  }

  function pump() {
    if (sending || !queue.length) { return; }
    sending = true;
    var action = queue.shift();
    var url = here + 'act?' + (action.click ? 'click=' : 'set=') + encodeURIComponent(action.name);
    window.fetch(url, { method: 'POST', headers: { 'Content-Type': 'text/plain; charset=utf-8' }, body: action.click ? '' : action.value })
      .then(function (response) {
        return response.ok ? response.json() : response.text().then(function (t) { throw new Error(t); });
      })
      .then(function (state) { apply(state, action); })
      .catch(function (e) { say([String(e && e.message || e)]); })
      .then(function () {
        sending = false;
        pump();
      });
  }

  function say(messages) {
    status.textContent = messages.join('\n');
  }

  function copy(text) {
    function fallback() {
      result.value = text;
      result.select();
      try { document.execCommand('copy'); } catch (e) { /* nothing more to try */ }
    }
    if (window.navigator.clipboard && window.navigator.clipboard.writeText) {
      return window.navigator.clipboard.writeText(text).catch(fallback);
    }
    fallback();
    return Promise.resolve();
  }

  function setItems(name, items) {
    var list = lists[name];
    if (!list || itemsOf[name] === items.join('\n')) { return; }
    itemsOf[name] = items.join('\n');
    list.textContent = '';
    items.forEach(function (item) { list.appendChild(el('option', { value: item })); });
  }

  function apply(state, action) {
    state.controls.forEach(function (c) {
      var e = elements[c.name];
      if (!e) { return; }
      cells[c.name].hidden = !c.visible;
      e.disabled = !c.enabled;
      var typing = action && !action.click && action.name === c.name && document.activeElement === e;
      if (c.kind === 'check' || c.kind === 'radio') {
        e.checked = c.checked;
      } else if (c.kind === 'colour') {
        e.value = '#' + c.colour.toLowerCase();
      } else if (c.kind === 'label') {
        e.textContent = c.text;
      } else if (c.kind !== 'button' && !typing && e.value !== c.text) {
        e.value = c.text;
      }
      if (c.kind === 'combo') { setItems(c.name, c.items); }
    });
    if (state.focus && elements[state.focus]) { elements[state.focus].focus(); }
    result.value = state.result;
    var done = state.clipboard !== undefined && state.clipboard !== null ? copy(state.clipboard) : Promise.resolve();
    if (state.messages && state.messages.length) {
      done.then(function () { say(state.messages); });
    }
    (state.opened || []).forEach(function (address) { window.open(address, '_blank', 'noopener'); });
  }

  // One control with its label and unit.
  function control(c, index) {
    var id = 'c' + index;
    var cell = el('span', { 'class': 'cell cell-' + c.kind });
    var e;
    var label = c.label ? el('label', { 'for': id }, c.label) : null;
    if (c.kind === 'edit' || c.kind === 'number' || c.kind === 'combo') {
      e = c.multiline ? el('textarea', { rows: '6' }) : el('input', { type: 'text' });
      if (c.kind === 'number') { e.setAttribute('inputmode', 'decimal'); }
      if (c.readOnly) { e.readOnly = true; }
      if (c.kind === 'combo') {
        var list = el('datalist', { id: id + '-items' });
        lists[c.name] = list;
        e.setAttribute('list', id + '-items');
        cell.appendChild(list);
      }
      e.value = c.text;
      e.addEventListener('input', function () { send({ name: c.name, value: e.value }); });
      if (label) { cell.appendChild(label); }
      cell.appendChild(e);
    } else if (c.kind === 'check' || c.kind === 'radio') {
      e = el('input', { type: c.kind === 'check' ? 'checkbox' : 'radio' });
      e.checked = c.checked;
      e.addEventListener('change', function () {
        // a radio button is unchecked only by checking another
        if (c.kind === 'radio' && !e.checked) { e.checked = true; return; }
        send({ name: c.name, value: e.checked ? 'true' : 'false' });
      });
      cell.appendChild(e);
      cell.appendChild(el('label', { 'for': id }, c.label || c.name));
      label = null;
    } else if (c.kind === 'colour') {
      e = el('input', { type: 'color' });
      e.value = '#' + c.colour.toLowerCase();
      e.addEventListener('input', function () { send({ name: c.name, value: e.value.slice(1).toUpperCase() }); });
      if (label) { cell.appendChild(label); }
      cell.appendChild(e);
    } else if (c.kind === 'button') {
      e = el('button', { type: 'button' }, c.label || c.name);
      e.addEventListener('click', function () { send({ click: true, name: c.name }); });
      cell.appendChild(e);
    } else {
      e = el('span', {}, c.text);
      if (label) { cell.appendChild(label); }
      cell.appendChild(e);
    }
    e.id = id;
    e.setAttribute('data-control', c.name);
    if (c.unit) { cell.appendChild(el('span', { 'class': 'unit' }, c.unit)); }
    elements[c.name] = e;
    cells[c.name] = cell;
    itemsOf[c.name] = undefined;
    if (c.kind === 'combo') { setItems(c.name, c.items); }
    return cell;
  }

  function drawForm(state) {
    var form = document.querySelector('[data-form]');
    var pages = {};
    var tabs = null;
    var place = form;   // where the next group or row goes
    var group = null;   // the fieldset of the current group
    var row = null;
    var pageName = null, groupName = null;

    function showPage(name) {
      Object.keys(pages).forEach(function (p) {
        pages[p].panel.hidden = p !== name;
        pages[p].tab.setAttribute('aria-selected', p === name ? 'true' : 'false');
      });
    }

    state.controls.forEach(function (c, index) {
      if (c.page && c.page !== pageName) {
        if (!tabs) {
          tabs = el('div', { role: 'tablist', 'class': 'tabs' });
          form.appendChild(tabs);
        }
        if (!pages[c.page]) {
          var tab = el('button', { type: 'button', role: 'tab' }, c.page);
          var panel = el('div', { role: 'tabpanel', 'class': 'page' });
          var name = c.page;
          tab.addEventListener('click', function () { showPage(name); });
          tabs.appendChild(tab);
          form.appendChild(panel);
          pages[c.page] = { tab: tab, panel: panel };
        }
        pageName = c.page;
        place = pages[c.page].panel;
        groupName = null;
        group = null;
      }
      if (c.group !== groupName) {
        groupName = c.group;
        if (c.group) {
          group = el('fieldset', { 'class': 'group' });
          group.appendChild(el('legend', {}, c.group));
          place.appendChild(group);
        } else {
          group = null;
        }
        row = null;
      }
      if (!row || !c.sameRow) {
        row = el('div', { 'class': 'row' });
        (group || place).appendChild(row);
      }
      row.appendChild(control(c, index));
    });
    var first = Object.keys(pages)[0];
    if (first) { showPage(first); }
    apply(state, null);
  }

  function startWindow() {
    status = document.querySelector('[role="status"]');
    result = document.querySelector('[data-result]');
    window.fetch(here + 'form').then(function (r) { return r.json(); }).then(drawForm)
      .catch(function (e) { say([String(e && e.message || e)]); });
  }

  // Tests and tools can wait until every action has been answered.
  window.QuorvelFace = { idle: function () { return !sending && !queue.length; } };

  if (body.classList.contains('catalogue')) { startCatalogue(); } else { startWindow(); }
})(window, document);
