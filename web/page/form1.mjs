// The About view. Its links open in a new tab with no way back to this page (noopener); each is
// bold, underlined and red while hovered, and bold and maroon once the pointer has left it or it
// was opened.
const $ = (id) => document.getElementById(id);
const form = $('Form1');
const back = $('Back');

export function createForm1({ goBack }) {
    for (const link of [$('Label8'), $('Label1')]) {
        const visited = () => link.classList.add('left');
        link.addEventListener('mouseleave', visited);
        link.addEventListener('click', visited);
    }
    back.addEventListener('click', goBack);
    return {
        show() {
            form.hidden = false;
            form.classList.remove('leaving');
            document.title = $('Form1Caption').textContent;
            back.focus();
        },
        // Out of sight and out of the way at once, but still in the accessibility tree.
        leave() {
            form.classList.add('leaving');
        },
        hide() {
            form.hidden = true;
            form.classList.remove('leaving');
        },
    };
}
