// What every part of the page's script uses to find its elements.
export const $ = (id) => document.getElementById(id);
