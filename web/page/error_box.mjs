// The error box: a modal dialog with the program's title as caption, the failure's message with
// its final period, reading left to right whatever it quotes, OK, and the stop icon. While it is
// up nothing else of the page takes input; once dismissed, the focus is back in the control that
// had it.
const box = document.getElementById('ErrorBox');
const text = document.getElementById('ErrorText');
const ok = document.getElementById('ErrorOk');
let giveFocusBack = null;

ok.addEventListener('click', () => box.close());
box.addEventListener('close', () => {
    const control = giveFocusBack;
    giveFocusBack = null;
    control?.focus({ preventScroll: true });
});

// The conversion message quotes the field's text: that part is isolated (<bdi>), so that a
// Persian text reads right to left inside the quotes and the English around it keeps its order.
function show(boxText) {
    const quoted = /^'([\s\S]*)(' is not a valid floating point value\.?)$/.exec(boxText);
    if (quoted === null) {
        text.textContent = boxText;
        return;
    }
    const isolate = document.createElement('bdi');
    isolate.textContent = quoted[1];
    text.replaceChildren("'", isolate, quoted[2]);
}

// `boxText` is the message as the core prepares it for the box (shortened, with its period);
// `focused` the control to come back to.
export function ErrorBox(boxText, focused) {
    show(boxText);
    giveFocusBack = focused;
    box.showModal();
    ok.focus();
}
