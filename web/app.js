// The page's side of Tolvane: it hands what the user typed to the core (the
// WebAssembly module, one session as the window keeps it) and shows the texts
// the core gives back. No value is worked out or written here.
'use strict';

// Rows shown of a long table; Copy and Save CSV still take every row.
const SHOWN_ROWS = 1000;

// No label of the drawing below this many CSS pixels: smaller is not read on a phone.
const LEAST_LABEL_PX = 11;

const $ = (id) => document.getElementById(id);

// The texts of the state record, UTF-8 in the module's memory.
const UTF8 = new TextDecoder();

// One text of the record: an ASCII one straight from its bytes, as nearly
// every one is (a call of the decoder costs more than a box's few
// characters), any other through the decoder.
function textAt(heap, start, length) {
  const bytes = heap.subarray(start, start + length);
  for (let i = 0; i < length; i++) {
    if (bytes[i] >= 0x80) return UTF8.decode(bytes);
  }
  return String.fromCharCode.apply(null, bytes);
}

// A number copied from a document often ends in a no-break or thin space;
// the core reads only the text inside them. Plain spaces are the core's own.
const OUTER_SPACES = /^[\u00a0\u1680\u2000-\u200b\u202f\u205f\u3000\ufeff]+|[\u00a0\u1680\u2000-\u200b\u202f\u205f\u3000\ufeff]+$/g;
const typed = (box) => box.value.replace(OUTER_SPACES, '');

// The decimal mark of the browser's language, as the desktop takes its locale's;
// the core decides whether it can use it.
function browserDecimalMark() {
  try {
    const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
      .find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  } catch (e) {
    return '.';
  }
}

// The browser's first use of Intl readies its locale data, which takes a
// phone tens of milliseconds: done while the core is still downloading.
const DECIMAL_MARK = browserDecimalMark();

// The layout's precision as the user last chose it, -1 decimals for the
// standard texts; the Layout window remembers its choices the same way.
function rememberedPrecision() {
  const read = (key, otherwise) => {
    try {
      const value = parseInt(localStorage.getItem(key), 10);
      return Number.isNaN(value) ? otherwise : value;
    } catch (e) {
      return otherwise;
    }
  };
  return [read('tolvane.decimals', -1), read('tolvane.fraction', 32)];
}

function remember(key, value) {
  try {
    localStorage.setItem(key, String(value));
  } catch (e) {
    // A browser that keeps nothing for the page still calculates.
  }
}

function option(value, text) {
  const item = document.createElement('option');
  item.value = String(value);
  item.textContent = text;
  return item;
}

// A row of the curve data: its name and its value.
function dataRow(name, text) {
  const row = document.createElement('tr');
  const th = document.createElement('th');
  th.scope = 'row';
  th.textContent = name;
  const td = document.createElement('td');
  td.textContent = text;
  row.append(th, td);
  return row;
}

class Page {
  constructor(module) {
    this.module = module;
    this.boxes = [];
    this.ticks = [];
    this.tab = 0;
    this.layout = null;
    this.description = this.call('tv_describe');
    this.state = this.act('tv_start', [DECIMAL_MARK, ...rememberedPrecision()]);
    $('no-arc').textContent = this.description.noArc;
    this.buildRows();
    this.buildKnowns();
    this.buildPrecision();
    this.buildTables();
    this.wire();
    this.show(this.state);
    $('loading').hidden = true;
    document.body.classList.add('ready');
  }

  call(name, args = [], returns = 'string') {
    // Numbers only, for a number: the export itself, without ccall's wrapping.
    if (returns === 'number' && args.every((a) => typeof a === 'number')) {
      return this.module[`_${name}`](...args);
    }
    const types = args.map((a) => (typeof a === 'number' ? 'number' : 'string'));
    const text = this.module.ccall(name, returns, types, args);
    if (returns !== 'string') return text;
    return text.startsWith('{') ? JSON.parse(text) : text;
  }

  // An action of the session (Calc, a tick, a switch …) and the state it
  // leaves, read from the record the binding writes (state() in tolvane_web.cpp).
  act(name, args = []) {
    return this.readState(this.call(name, args, 'number'));
  }

  readState(address) {
    // Read after the call: the memory may have grown, and its views with it.
    // The record is the start of a buffer of the module's heap, so its words
    // are aligned.
    const heap = this.module.HEAPU8;
    const words = this.module.HEAPU32;
    const at = address >> 2;
    const count = this.description.names.length;
    const ticked = words[at];
    const flags = words[at + 1];
    const messages = words[at + 4];
    const total = count + 2 + messages;
    const texts = new Array(total);
    let byte = address + 4 * (5 + total);
    for (let i = 0; i < total; i++) {
      const length = words[at + 5 + i];
      texts[i] = textAt(heap, byte, length);
      byte += length;
    }
    const tickedBoxes = new Array(count);
    for (let i = 0; i < count; i++) tickedBoxes[i] = (ticked & (1 << i)) !== 0;
    return {
      boxes: texts.slice(0, count),
      ticked: tickedBoxes,
      calc: (flags & 1) !== 0,
      feetInches: (flags & 2) !== 0,
      arc: (flags & 4) !== 0,
      decimals: words[at + 2] | 0,
      fraction: words[at + 3] | 0,
      fault: texts[count],
      values: texts[count + 1],
      messages: texts.slice(count + 2),
    };
  }

  // One row for each quantity, named and ordered by the core.
  buildRows() {
    const rows = $('quantities');
    this.description.names.forEach((name, i) => {
      const row = document.createElement('div');
      row.className = 'quantity';
      const label = document.createElement('label');
      label.htmlFor = `box-${i}`;
      label.textContent = name;
      const box = document.createElement('input');
      box.id = `box-${i}`;
      box.type = 'text';
      box.maxLength = this.description.boxLimit;
      box.spellcheck = false;
      box.setAttribute('autocapitalize', 'off');
      const tickLabel = document.createElement('label');
      tickLabel.className = 'known';
      const tick = document.createElement('input');
      tick.type = 'checkbox';
      tick.id = `known-${i}`;
      // Its caption is short; a screen reader says the whole name, as the window's does.
      tick.setAttribute('aria-label', `${name} known`);
      tickLabel.append(tick, document.createTextNode(' known'));
      // The tick first, so that Tab goes from it to the box it opens; it is drawn at the right.
      row.append(tickLabel, label, box);
      rows.append(row);
      this.boxes.push(box);
      this.ticks.push(tick);
    });
  }

  // The other-knowns form: two of the core's knowns, the first the Angle and
  // the second the Tangent to start with, each with its box.
  buildKnowns() {
    const pair = $('known-pair');
    ['First known', 'Second known'].forEach((caption, k) => {
      const row = document.createElement('div');
      const label = document.createElement('label');
      label.htmlFor = `known-name-${k}`;
      label.className = 'visually-hidden';
      label.textContent = caption;
      const name = document.createElement('select');
      name.id = `known-name-${k}`;
      this.description.knowns.forEach((known, i) => name.append(option(i, known.name)));
      name.value = String(k === 0 ? 0 : 5);
      const box = document.createElement('input');
      box.id = `known-value-${k}`;
      box.type = 'text';
      box.maxLength = this.description.boxLimit;
      box.spellcheck = false;
      box.setAttribute('autocapitalize', 'off');
      row.append(label, name, box);
      pair.append(row);
    });
    this.nameKnowns();
  }

  // Each box is called by its known; an angle may be DMS text, a length in
  // feet and inches, so only a decimal length gets the number pad.
  nameKnowns() {
    const names = [0, 1].map((k) => parseInt($(`known-name-${k}`).value, 10));
    names.forEach((known, k) => {
      const box = $(`known-value-${k}`);
      const { name, angle } = this.description.knowns[known];
      box.setAttribute('aria-label', name);
      box.inputMode = angle || this.state.feetInches ? 'text' : 'decimal';
    });
    // Two bearings stand for the first known, the angle; a minor arc is all they give.
    const byBearings = $('by-bearings').checked;
    $('bearings').hidden = !byBearings;
    $('known-pair').firstElementChild.hidden = byBearings;
    const major = $('major');
    major.disabled = byBearings || this.call('tv_has_major', names, 'number') === 0;
    if (major.disabled) major.checked = false;
  }

  buildPrecision() {
    const decimals = $('decimals');
    this.description.decimalChoices.forEach(([d, caption]) => decimals.append(option(d, caption)));
    const fraction = $('fraction');
    this.description.fractionChoices.forEach(([f, caption]) => fraction.append(option(f, caption)));
    decimals.value = String(this.state.decimals);
    fraction.value = String(this.state.fraction);
  }

  // A tab for each of the core's tables, in the Layout window's order.
  buildTables() {
    const count = this.description.tables.length;
    this.description.tables.forEach((table, t) => {
      const tab = document.createElement('button');
      tab.type = 'button';
      tab.setAttribute('role', 'tab');
      tab.id = `tab-${t}`;
      tab.setAttribute('aria-controls', `panel-${t}`);
      tab.setAttribute('aria-selected', String(t === 0));
      tab.tabIndex = t === 0 ? 0 : -1;
      tab.textContent = table.title;
      $('tabs').append(tab);
      const panel = $('panel').content.firstElementChild.cloneNode(true);
      panel.id = `panel-${t}`;
      panel.setAttribute('aria-labelledby', `tab-${t}`);
      panel.hidden = t !== 0;
      panel.querySelector('.step-box').id = `step-${t}`;
      panel.querySelector('.step-name').textContent = table.onRoad ? 'Interval:' : 'Step:';
      panel.querySelector('.table-frame').setAttribute('aria-label', `${table.title} table`);
      panel.querySelector('table').setAttribute('aria-labelledby', `tab-${t}`);
      if (table.onRoad) {
        const station = panel.querySelector('.station');
        station.hidden = false;
        station.querySelector('.given').id = `given-${t}`;
        station.querySelector('.given-label').htmlFor = `given-${t}`;
        station.querySelector('.station-box').id = `station-${t}`;
        this.buildRoad(panel, t);
      }
      const frame = panel.querySelector('.table-frame');
      frame.addEventListener('scroll', () => this.showMore(frame), {passive: true});
      $('panels').append(panel);
      tab.addEventListener('click', () => this.selectTab(t));
      tab.addEventListener('keydown', (event) => {
        const to = {
          ArrowRight: (t + 1) % count, ArrowLeft: (t + count - 1) % count, Home: 0, End: count - 1,
        }[event.key];
        if (to === undefined) return;
        event.preventDefault();
        this.selectTab(to);
        $(`tab-${to}`).focus();
      });
    });
  }

  wire() {
    this.ticks.forEach((tick, i) => {
      // A tick leaves every box's text as it is, typed or not.
      tick.addEventListener('change', () => {
        this.show(this.act('tv_tick', [i, tick.checked ? 1 : 0]), false);
      });
    });
    $('boxes').addEventListener('submit', (event) => {
      event.preventDefault();
      if (!$('calc').disabled) this.calc();
    });
    document.querySelectorAll('input[name=format]').forEach((radio) => {
      radio.addEventListener('change', () => {
        if (!radio.checked) return;
        this.sendBoxes();
        this.show(this.act('tv_format', [radio.value === 'feet' ? 1 : 0]));
        this.nameKnowns();
        this.showLayout();
      });
    });
    $('copy-values').addEventListener('click', () => {
      this.sendBoxes();
      this.copy(this.call('tv_values'));
    });
    $('message-ok').addEventListener('click', () => $('message').close());
    $('message').addEventListener('close', () => {
      if (this.returnFocus) this.returnFocus.focus();
      this.returnFocus = null;
    });
    $('save-svg').addEventListener('click', () => {
      this.save(this.call('tv_saved_svg'), this.layout.svgName, 'image/svg+xml');
    });
    this.wireTables();
    this.wireExchange();
    [0, 1].forEach((k) => $(`known-name-${k}`).addEventListener('change', () => this.nameKnowns()));
    $('by-bearings').addEventListener('change', () => this.nameKnowns());
    $('knowns').addEventListener('submit', (event) => {
      event.preventDefault();
      this.solveKnowns();
    });
    const choosePrecision = () => {
      const decimals = parseInt($('decimals').value, 10);
      const fraction = parseInt($('fraction').value, 10);
      remember('tolvane.decimals', decimals);
      remember('tolvane.fraction', fraction);
      this.show(this.act('tv_precision', [decimals, fraction]), false);
      this.showLayout();
    };
    $('another-arc').addEventListener('click', () => this.addArc());
    $('decimals').addEventListener('change', choosePrecision);
    $('fraction').addEventListener('change', choosePrecision);
    this.wireRoad();
    let resizing = 0;
    window.addEventListener('resize', () => {
      clearTimeout(resizing);
      resizing = setTimeout(() => {
        this.showDrawing();
        document.querySelectorAll('.table-frame').forEach((frame) => this.showMore(frame));
      }, 100);
    });
  }

  // Each tab's Step box, the road's station, and its Copy and Save CSV.
  wireTables() {
    this.description.tables.forEach((table, t) => {
      const panel = $(`panel-${t}`);
      const step = $(`step-${t}`);
      // Taken on Enter or on leaving the box, as the Layout window's step box.
      step.addEventListener('change', () => this.takeStep(t));
      step.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') this.takeStep(t);
      });
      if (table.onRoad) {
        const station = $(`station-${t}`);
        station.addEventListener('change', () => this.takeStation(t));
        station.addEventListener('keydown', (event) => {
          if (event.key === 'Enter') this.takeStation(t);
        });
        $(`given-${t}`).addEventListener('change', () => this.takeStation(t));
      }
      panel.querySelector('.copy-table').addEventListener('click', () => {
        this.copy(this.call('tv_table_text', [t]));
      });
      panel.querySelector('.save-csv').addEventListener('click', () => {
        this.save(this.call('tv_table_csv', [t]), this.layout.tables[t].csvName, 'text/csv');
      });
    });
  }

  // A button for each file other tools read, before the points' order and
  // the full-size template's unit, as the core lists them.
  wireExchange() {
    const first = $('points-order').parentElement;
    this.exchangeButtons = this.description.exchangeFiles.map((file, f) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.id = `save-${file.control.toLowerCase()}`;
      button.textContent = file.title;
      button.addEventListener('click', () => this.saveExchange(f));
      first.before(button);
      return button;
    });
    const fill = (select, names) => names.forEach((name, i) => select.add(new Option(name, i)));
    fill($('points-order'), this.description.pointsOrders);
    fill($('template-unit'), this.description.templateUnits);
  }

  saveExchange(f) {
    const order = parseInt($('points-order').value, 10);
    const unit = parseInt($('template-unit').value, 10);
    const text = this.call('tv_exchange_file', [f, order, unit, Math.floor(Date.now() / 1000)]);
    if (!text) {
      this.tell('Information', this.call('tv_exchange_problem'));
      return;
    }
    this.save(text, this.layout.exchangeNames[f], this.description.exchangeFiles[f].type);
  }

  sendBoxes() {
    this.boxes.forEach((box, i) => this.call('tv_set_box', [i, typed(box)], null));
  }

  calc() {
    this.sendBoxes();
    this.answered(this.act('tv_calc'));
  }

  // The five boxes show the arc the two knowns give, as after a Calc.
  solveKnowns() {
    this.sendBoxes();
    const names = [0, 1].map((k) => parseInt($(`known-name-${k}`).value, 10));
    if ($('by-bearings').checked) {
      this.answered(this.act('tv_bearings', [
        typed($('back-bearing')), typed($('ahead-bearing')), names[1], typed($('known-value-1'))]));
      return;
    }
    this.answered(this.act('tv_solve_knowns', [
      names[0], typed($('known-value-0')), names[1], typed($('known-value-1')),
      $('major').checked ? 1 : 0]));
  }

  answered(state) {
    this.show(state);
    this.showLayout();
    if (!state.fault && state.messages.length === 0) this.announce(state.values);
  }

  // The boxes, ticks and Calc as the core's session holds them, then its message
  // or fault report, as the window's message boxes show them.
  show(state, rewrite = true) {
    this.state = state;
    state.boxes.forEach((text, i) => {
      const box = this.boxes[i];
      if (rewrite) box.value = text;
      const ticked = state.ticked[i];
      this.ticks[i].checked = ticked;
      box.readOnly = !ticked;
      // Boxes that only show results are passed by Tab, as the window's disabled ones.
      box.tabIndex = ticked ? 0 : -1;
      const lengthInFeet = state.feetInches && i !== 0;
      box.inputMode = lengthInFeet ? 'text' : 'decimal';
    });
    $('calc').disabled = !state.calc;
    // The fraction is a feet-inches choice, as in the Layout window.
    $('fraction').disabled = !state.feetInches;
    // Feet-inches lengths are drawn in feet.
    $('template-unit').disabled = state.feetInches;
    if (state.fault) {
      this.tell('Tolvane', state.fault);
    } else if (state.messages.length > 0) {
      this.tell('Information', state.messages.join('\n'));
    }
  }

  tell(title, text) {
    $('message-title').textContent = title;
    $('message-text').textContent = text;
    const dialog = $('message');
    if (!dialog.open) {
      this.returnFocus = document.activeElement;
      dialog.showModal();
    }
    $('message-ok').focus();
  }

  showLayout() {
    this.layout = this.call('tv_layout', [SHOWN_ROWS]);
    const layout = this.layout;
    $('no-arc').hidden = layout.arc;
    $('laid-out').hidden = !layout.arc;
    if (!layout.arc) return;
    const body = $('curve-data').tBodies[0];
    const radius = layout.curveData.find(([name]) => name === 'Radius');
    const angle = layout.curveData.find(([name]) => name === 'Angle');
    $('first-arc').textContent = `Arc 1: Radius ${radius[1]}, Angle ${angle[1]}`;

    const chain = layout.chain;
    $('chain-refusal').hidden = !chain || chain.refusal === '';
    $('chain-refusal').textContent = chain ? chain.refusal : '';
    if (chain) {
      // Each arc's rows under its title, then the chain's.
      body.replaceChildren(...chain.sections.flatMap((section) => {
        const title = document.createElement('tr');
        const th = document.createElement('th');
        th.colSpan = 2;
        th.scope = 'rowgroup';
        th.className = 'section';
        th.textContent = section.title;
        title.append(th);
        return [title, ...section.rows.map(([name, text]) => dataRow(name, text))];
      }));
      layout.tables.forEach((table, t) => this.showTable(t, table));
      this.showDrawing();
      return;
    }
    body.replaceChildren(...layout.curveData.map(([name, text]) => dataRow(name, text)));
    // The road's stations, points and bearings follow the curve data, as --more lists them.
    body.append(...layout.roadLines.map(([name, text]) => dataRow(name, text)));
    layout.tables.forEach((table, t) => this.showTable(t, table));
    this.showDrawing();
  }

  // Another arc: a row after the last, turning the same way or the other way,
  // with two knowns as Other knowns takes them (the Radius and the Angle to
  // start with); each row may be removed.
  addArc() {
    const rows = $('chain-arcs');
    if (rows.children.length + 1 >= this.description.mostChainArcs) return;
    const arc = $('chain-arc').content.firstElementChild.cloneNode(true);
    const radius = this.description.knowns.findIndex((k) => k.name === 'Radius');
    const angle = this.description.knowns.findIndex((k) => k.name === 'Angle');
    [['.first-known', radius], ['.second-known', angle]].forEach(([name, chosen]) => {
      const box = arc.querySelector(name);
      this.description.knowns.forEach((known, i) => box.append(option(i, known.name)));
      box.value = String(chosen);
    });
    arc.querySelectorAll('input').forEach((box) => { box.maxLength = this.description.boxLimit; });
    arc.querySelectorAll('select').forEach((box) => box.addEventListener('change', () => this.takeChain()));
    arc.querySelectorAll('input').forEach((box) => {
      box.addEventListener('change', () => this.takeChain());
      box.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') this.takeChain();
      });
    });
    arc.querySelector('.remove-arc').addEventListener('click', () => {
      arc.remove();
      this.nameArcs();
      this.takeChain();
      $('another-arc').focus();
    });
    rows.append(arc);
    this.nameArcs();
    arc.querySelector('.first-text').focus();
  }

  // Each row called by its arc's number, the ids too (way-2, first-text-2 …).
  nameArcs() {
    [...$('chain-arcs').children].forEach((arc, i) => {
      const n = i + 2;
      arc.id = `arc-${n}`;
      arc.querySelector('legend').textContent = `Arc ${n}`;
      [['way', 'way'], ['first-known', 'first known'], ['first-text', "first known's value"],
        ['second-known', 'second known'], ['second-text', "second known's value"],
        ['remove-arc', 'remove']].forEach(([name, caption]) => {
        const control = arc.querySelector(`.${name}`);
        control.id = `${name}-${n}`;
        control.setAttribute('aria-label', `Arc ${n}: ${caption}`);
      });
    });
    $('another-arc').disabled = $('chain-arcs').children.length + 1 >= this.description.mostChainArcs;
    // The list's title and first arc once an arc is added: one arc needs only the button.
    const listed = $('chain-arcs').children.length > 0;
    $('chain-title').hidden = !listed;
    $('first-arc').hidden = !listed;
  }

  takeChain() {
    const records = [...$('chain-arcs').children].map((arc) => ['.way', '.first-known',
      '.first-text', '.second-known', '.second-text'].map((name) => {
      const control = arc.querySelector(name);
      return control.tagName === 'INPUT' ? typed(control) : control.value;
    }).join('\x1f'));
    this.show(this.act('tv_chain', [records.join('\x1e')]), false);
    if (this.layout && this.layout.arc) this.showLayout();
  }

  // The Stations tab's placement of the road: the PI's N,E, the back bearing,
  // the turn and the offsets, each named by its caption.
  buildRoad(panel, t) {
    const road = panel.querySelector('.road');
    road.hidden = false;
    ['pi-at', 'bearing', 'turn', 'offsets'].forEach((name) => {
      road.querySelector(`.${name}`).id = `${name}-${t}`;
    });
  }

  // The placement is taken on Enter or on leaving a box, as the station is;
  // Through three points' Solve solves the arc as Other knowns' does.
  wireRoad() {
    this.description.tables.forEach((table, t) => {
      if (!table.onRoad) return;
      // Leaving a box shows what stops the road in the table's place; Enter also tells it.
      ['pi-at', 'bearing', 'offsets'].forEach((name) => {
        const box = $(`${name}-${t}`);
        box.addEventListener('change', () => this.takeRoad(t, false));
        box.addEventListener('keydown', (event) => {
          if (event.key !== 'Enter') return;
          // Else the key's press would go on to the message box's OK and close it.
          event.preventDefault();
          this.takeRoad(t, true);
        });
      });
      $(`turn-${t}`).addEventListener('change', () => this.takeRoad(t, false));
    });
    $('through-points').addEventListener('submit', (event) => {
      event.preventDefault();
      this.solveThrough();
    });
  }

  takeRoad(t, tell) {
    const road = [typed($(`pi-at-${t}`)), typed($(`bearing-${t}`)),
      parseInt($(`turn-${t}`).value, 10), typed($(`offsets-${t}`))];
    // Enter and the change that follows it take the placement once.
    if (!tell && this.road && road.every((value, i) => value === this.road[i])) return;
    this.road = road;
    this.show(this.act('tv_road', [...road, tell ? 1 : 0]), false);
    if (this.layout && this.layout.arc) this.showLayout();
  }

  solveThrough() {
    this.sendBoxes();
    this.answered(this.act('tv_through', [0, 1, 2].map((k) => typed($(`through-${k}`)))));
  }

  showTable(t, table) {
    const panel = $(`panel-${t}`);
    $(`step-${t}`).value = table.step;
    if (this.description.tables[t].onRoad) {
      $(`given-${t}`).value = String(table.given);
      $(`station-${t}`).value = table.station;
      // A curve through three points has its PC at the first: the station is the PC's.
      if (this.layout.throughShown) $(`given-${t}`).value = '0';
      $(`given-${t}`).disabled = this.layout.throughShown;
      // A chain is placed from the point its station names: the PC's N,E with the PC's station.
      const pcPoint = Boolean(this.layout.chain) && table.given === 0;
      $(`pi-at-${t}`).parentElement.firstChild.nodeValue = pcPoint ? 'PC N,E ' : 'PI N,E ';
      // Offsets lay nothing beside a chain: the box is shut and says why.
      const offsets = $(`offsets-${t}`);
      const noOffsets = this.layout.chain ? this.layout.chain.offsetsNote : '';
      offsets.disabled = noOffsets !== '';
      offsets.title = noOffsets;
    }
    const element = panel.querySelector('table');
    const hasTable = table.message === '';
    // A chain has no stakeout of its own: its Stations tab runs through it.
    const shownTab = table.shown !== false;
    $(`tab-${t}`).hidden = !shownTab;
    if (!shownTab && this.tab === t) this.selectTab(this.description.tables.findIndex((d) => d.onRoad));
    panel.querySelector('.table-frame').hidden = !hasTable;
    panel.querySelector('.table-message').textContent = table.message;
    panel.querySelectorAll('.copy-table, .save-csv').forEach((b) => { b.disabled = !hasTable; });
    const shown = table.cells.length / Math.max(1, table.header.length);
    panel.querySelector('.table-more').textContent = hasTable && shown < table.rows
      ? `The first ${shown} of ${table.rows} rows; Copy and Save CSV take them all.` : '';
    if (!hasTable) {
      element.replaceChildren();
      return;
    }
    const head = document.createElement('thead');
    const titles = document.createElement('tr');
    for (const title of table.header) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = title;
      titles.append(th);
    }
    head.append(titles);
    const body = document.createElement('tbody');
    const columns = table.header.length;
    const setups = new Map((table.setups || []).map(([first, line]) => [first, line]));
    for (let r = 0; r < shown; r++) {
      // Where the instrument moves: a row across the table before the setup's rows.
      if (setups.has(r)) {
        const line = document.createElement('tr');
        const td = document.createElement('td');
        td.colSpan = columns;
        td.className = 'setup';
        td.textContent = setups.get(r);
        line.append(td);
        body.append(line);
      }
      const row = document.createElement('tr');
      for (let c = 0; c < columns; c++) {
        const td = document.createElement('td');
        td.textContent = table.cells[r * columns + c];
        row.append(td);
      }
      body.append(row);
    }
    element.replaceChildren(head, body);
    this.showMore(panel.querySelector('.table-frame'));
  }

  // The frame's right edge shows a shadow while columns lie beyond it.
  showMore(frame) {
    const wrap = frame.parentElement;
    const end = frame.scrollWidth - frame.clientWidth;
    wrap.classList.toggle('more-right', frame.scrollLeft < end - 1);
  }

  // The core draws the arc for the space the figure has, its labels at the page's size.
  showDrawing() {
    const figure = $('drawing');
    if (!this.layout || !this.layout.arc) return;
    const width = Math.max(240, Math.round(figure.clientWidth));
    const height = Math.round(Math.min(width * 0.65, 500));
    const fontSize = parseFloat(getComputedStyle(figure).fontSize) || 14;
    const drawing = this.call('tv_drawing', [width, height, fontSize, LEAST_LABEL_PX]);
    const svg = new DOMParser().parseFromString(drawing.svg, 'image/svg+xml').documentElement;
    svg.setAttribute('aria-hidden', 'true');
    figure.replaceChildren(document.importNode(svg, true));
    // A label with no room at a readable size is named below, not lost.
    const leftOut = drawing.leftOut.join('; ');
    $('left-out').textContent = leftOut
      ? `Not drawn, for want of room: ${leftOut}. Every value is in the curve data.` : '';
    // What a screen reader reads for the picture: its labels, as drawn.
    const labels = [...svg.querySelectorAll('text')].map((t) => t.textContent);
    figure.setAttribute('aria-label', `Drawing: ${labels.join(', ')}`);
    figure.removeAttribute('aria-labelledby');
  }

  takeStep(t) {
    const step = $(`step-${t}`);
    // Enter and the change that follows it take the step once.
    if (!this.layout || !this.layout.arc || typed(step) === this.layout.tables[t].step) return;
    this.show(this.act('tv_step', [t, typed(step)]), false);
    this.layout = this.call('tv_layout', [SHOWN_ROWS]);
    this.showTable(t, this.layout.tables[t]);
  }

  takeStation(t) {
    const station = $(`station-${t}`);
    const given = parseInt($(`given-${t}`).value, 10);
    const shown = this.layout && this.layout.arc ? this.layout.tables[t] : null;
    if (shown && typed(station) === shown.station && given === shown.given) return;
    this.show(this.act('tv_station', [t, given, typed(station)]), false);
    if (!shown) return;
    this.layout = this.call('tv_layout', [SHOWN_ROWS]);
    this.showTable(t, this.layout.tables[t]);
  }

  selectTab(t) {
    this.tab = t;
    this.description.tables.forEach((table, i) => {
      const selected = i === t;
      $(`tab-${i}`).setAttribute('aria-selected', String(selected));
      $(`tab-${i}`).tabIndex = selected ? 0 : -1;
      $(`panel-${i}`).hidden = !selected;
    });
    this.showMore($(`panel-${t}`).querySelector('.table-frame'));
  }

  announce(text) {
    // A change of text is what a screen reader announces.
    const status = $('status');
    status.textContent = '';
    setTimeout(() => { status.textContent = text.trim().replace(/\t/g, ' ').replace(/\n/g, ', '); }, 50);
  }

  async copy(text) {
    try {
      await navigator.clipboard.writeText(text);
    } catch (e) {
      // Where the clipboard is not offered to scripts: a selection and the copy command.
      const area = document.createElement('textarea');
      area.value = text;
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    }
    this.announce('Copied.');
  }

  save(text, name, type) {
    if (!text) return;
    const url = URL.createObjectURL(new Blob([text], {type: `${type};charset=utf-8`}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }
}

// The worker's first install fetches every file again: it waits until the
// page is ready, so as not to share a slow network with the core's download.
function registerWorker() {
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

if ('serviceWorker' in navigator) {
  // A worker taking over from another is a new build, its files all cached:
  // the next load runs it. The first worker of all is no news.
  const before = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (before) $('update').hidden = false;
  });
  $('reload').addEventListener('click', () => window.location.reload());
}

createTolvane().then((module) => {
  // The tests and the benchmark reach the page through this.
  window.tolvanePage = new Page(module);
  registerWorker();
}, () => {
  $('loading').textContent = 'Tolvane could not be loaded.';
  registerWorker();
});
