#pragma once

class QTabWidget;

namespace shell {

// The record view and the grid are pages whose tabs are hidden (the toolbar
// switches between them), and a tab widget hides the page of a tab it
// hides. These keep the page on display shown: the tab alone is hidden or
// shown, and the page turned to shows even when its tab is hidden. A bar
// that has hidden a tab draws no trace of it, even while it is current.
void defineAbaVisivel(QTabWidget* pc, int indice, bool visivel);
void mostraPagina(QTabWidget* pc, int indice);

}  // namespace shell
