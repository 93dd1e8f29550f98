#pragma once

#include <cstddef>

// The entries of the main window's menu, in menu order: each one names the
// top menu, its caption path inside it ("|" descends into a submenu, "-" is
// a separator there) and the form class it opens.
namespace shell {

enum EntradaMenuFlag : unsigned {
    ChecaProdutos = 0x1,          // refused to users with product restrictions
    FichaTabelaETodos = 0x2,      // then the grid view with every record
    CantoSuperiorEsquerdo = 0x4,  // the form goes to the top left corner
    SomenteSuporte = 0x8,         // only the support user (-2) opens it
    Modal = 0x10,                 // shown modally
    PesquisaPessoa = 0x20,        // the form's person search is switched on
    FocoFabricante = 0x40,        // the focus goes to the form's lkFabricante
    Inicializa = 0x80,            // the form's Inicializa runs, Dt_Inicial selected
    Especial = 0x100,             // a support or update entry that opens no plain form
    Sair = 0x200,                 // closes the main window
};

struct EntradaMenu {
    const char16_t* menu;     // the top menu's caption
    const char16_t* caminho;  // caption path inside it
    const char* classe;       // the form class, or null
    const char* modo;         // "FICHA", "ULT50" or null
    unsigned flags;
    int tag;
};

const EntradaMenu* entradasMenu(std::size_t& quantidade);

// The twelve top menus, in order.
extern const char16_t* const kMenusTopo[12];

}  // namespace shell
