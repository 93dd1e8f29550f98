#pragma once

#include "shell/UnPesquisaDialogos.h"

#include <QString>
#include <memory>
#include <typeinfo>

class QAbstractButton;
class QComboBox;
class QWidget;

// How one screen opens another on a record or a choice. The opener asks for
// the screen as the type it knows (the screen's own class, when it lives in
// the opener's area or below, or an interface of a lower area the screen
// implements) and calls what that type exposes; nothing is handed over by a
// control's name or by a property the screen might never read, so a renamed
// control or a dropped member stops the build instead of leaving the screen
// open on nothing.

namespace shell {

// What the control panel chose when one of its shortcuts opens a screen:
// the person and the product of the quick search or the task list (above 0
// when chosen, -1 when not), the shortcut's text (DS_OPCAO) and key
// (ID_MENU_FAZER).
struct EscolhaPainel {
    int pessoa = -1;
    int produto = -1;
    QString opcao;
    int idMenu = 0;
};

// A screen a control-panel shortcut opens and hands the panel's choice to:
// the screen puts the person or the product into its own lists, as if the
// user had chosen them there, and runs what the shortcut asks of it.
class AbertaPeloPainel {
public:
    virtual ~AbertaPeloPainel() = default;
    virtual void recebeEscolhaPainel(const EscolhaPainel& escolha) = 0;
};

// An advanced search of the quick search (persons, products): run modally,
// it leaves the statement of its last search (empty when none ran).
class PesquisaAvancada {
public:
    virtual ~PesquisaAvancada() = default;
    virtual shell::PesquisaSql pesquisaFeita() const = 0;
};

// The internal mail, opened by the control panel's "Ler as Mensagens" on
// the user's received messages.
class CorreioRecebido {
public:
    virtual ~CorreioRecebido() = default;
    virtual void CorreioInterno() = 0;
};

// A screen whose menu entry asks more of it than opening (its person
// search on, the focus on a list, its period prepared): the menu runs this
// once the screen is shown.
class AbertaPeloMenu {
public:
    virtual ~AbertaPeloMenu() = default;
    virtual void abertaPeloMenu() = 0;
};

// A screen another area's screen opens on a person (the people register's
// "Ficha Financeira" opens the financial history): it shows that person's
// records, its search run.
class AbertaNaPessoa {
public:
    virtual ~AbertaNaPessoa() = default;
    virtual void abreNaPessoa(int idPessoa) = 0;
};

// A screen another area's screen opens on a product (the product register's
// label, technical sheet and price screens).
class AbertaNoProduto {
public:
    virtual ~AbertaNoProduto() = default;
    virtual void abreNoProduto(int idProduto) = 0;
};

// The spreadsheet models register opened to publish one sheet (the
// available-products sheet's "Publicar Planilha"): the model shown as the
// sheet of that name, on its publication options only.
class PublicaPlanilha {
public:
    virtual ~PublicaPlanilha() = default;
    virtual void publicaPlanilha(const QString& nomePlanilha) = 0;
};

// The price-table creation of the products area, opened by the people
// register for a client: the table it created (0: none) once it is done.
class CriacaoTabelaPrecoCliente {
public:
    virtual ~CriacaoTabelaPrecoCliente() = default;
    virtual void defineCliente(int idPessoa) = 0;
    virtual int tabelaCriada() const = 0;
};

// The price rows register of the products area, opened by the people
// register on a new row of the person's table: the table chosen, the row
// active, the product to be chosen.
class NovoPrecoNaTabela {
public:
    virtual ~NovoPrecoNaTabela() = default;
    virtual void novoPrecoNaTabela(int idTabelaPreco) = 0;
};

// A screen that may wait, off, while the people register is open (the
// financial movement, the product register): when the register closes the
// screen is enabled again, its person button (when it has one) as the
// user's group may use it, and then told.
class EsperaCadastroPessoas {
public:
    virtual ~EsperaCadastroPessoas() = default;
    virtual QAbstractButton* botaoCadastroPessoas() const { return nullptr; }
    virtual void cadastroPessoasFechado() {}
};

// The commercial history, opened by the people and product registers (areas
// below it) on one of their records, its search run.
class HistoricoComercial {
public:
    virtual ~HistoricoComercial() = default;
    virtual void HistoricoPessoa(int idPessoa) = 0;
    // The purchase (class -1) or sales (-2) history of a product.
    virtual void HistoricoProduto(int idProduto, int idClasseOperacao) = 0;
};

// A screen whose search shows what another screen changes, run again when
// that screen is done (the financial history after the movements it opened
// close).
class RefazPesquisa {
public:
    virtual ~RefazPesquisa() = default;
    virtual void refazPesquisa() = 0;
};

}  // namespace shell

namespace shell::forms {

// Chooses the item of that key (its data) as the user would: the record the
// list is bound to takes it and the screen's handlers of the choice run. A
// key not in the list (or none, 0 or -1) leaves the list as it is.
void escolheNaLista(QComboBox* lista, int chave);
// The item of that key (its data, a number or its text), or -1.
int posicaoDaChave(const QComboBox* lista, int chave);

namespace detail {
// The screen registered under the class, opened as a menu entry opens it
// (an open instance comes forward); null when it refused itself, and null
// after the "not available" answer when nobody registered it.
QWidget* abreTelaRegistrada(const QString& classe, const char* modo);
// The window the class's registration builds, not shown; null after the
// "not available" answer when nobody registered it.
QWidget* criaTelaRegistrada(const QString& classe, QWidget* pai);
// The class registered under that name is not the type its opener knows.
[[noreturn]] void telaDeOutroTipo(const QString& classe, const char* tipo);
}  // namespace detail

// Opens the screen registered under the class and returns it as Tela; null
// when it did not open (refused, or not available). A registration that
// builds another type is a fault of the program and is thrown.
template <typename Tela>
Tela* abreTela(const QString& classe, const char* modo = nullptr)
{
    QWidget* tela = detail::abreTelaRegistrada(classe, modo);
    if (!tela)
        return nullptr;
    auto* tipada = dynamic_cast<Tela*>(tela);
    if (!tipada)
        detail::telaDeOutroTipo(classe, typeid(Tela).name());
    return tipada;
}

// Creates (without showing) the window registered under the class, as Tela,
// for the opener to fill and run; null after the "not available" answer
// when nobody registered it. Another type is thrown, as above.
template <typename Tela>
std::unique_ptr<Tela> criaTela(const QString& classe, QWidget* pai)
{
    std::unique_ptr<QWidget> tela(detail::criaTelaRegistrada(classe, pai));
    if (!tela)
        return nullptr;
    auto* tipada = dynamic_cast<Tela*>(tela.get());
    if (!tipada)
        detail::telaDeOutroTipo(classe, typeid(Tela).name());
    tela.release();
    return std::unique_ptr<Tela>(tipada);
}

}  // namespace shell::forms
