// The bare page of the benchmark: the same controls with no number core, a slope in doubles.
const $ = (id) => document.getElementById(id);
$('Edit5').addEventListener('focus', () => {
    const [w1, n1, w2, n2] = ['Edit1', 'Edit2', 'Edit3', 'Edit4'].map((id) => Number($(id).value));
    $('Edit5').value = String((w2 - w1) / Math.log10(n2 / n1));
});
document.documentElement.dataset.ready = '';
