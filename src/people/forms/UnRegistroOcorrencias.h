#pragma once

#include "shell/forms/Aberturas.h"

#include "shell/forms/UnCadastroPadrao.h"

#include <QComboBox>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace platform::ui {
class FieldBinder;
class DataSetModel;
}  // namespace platform::ui

namespace people::forms {
// The product and the person whose alerts the occurrence register shows
// when it opens; 0 except between a caller's setting and resetting them.
extern int IdProdutoAvisoAlerta;
extern int IdPessoaAvisoAlerta;

// The opener the commercial operation awaits after the user asked to see a
// product's alerts: the register opens on them, the calling screen waits
// disabled until it closes, and the key goes back to 0.
void MostraAvisosAlertaProduto(int idProduto);
// The same for a person's alerts (the parties of an operation on Calcular).
void MostraAvisosAlertaPessoa(int idPessoa);
// The delivery agenda's: the alerts of the client or the product, in a new
// register or the one already open turned to them; the agenda stays usable.
void MostraAvisosAlertaPessoaProduto(int idPessoa, int idProduto);
}  // namespace people::forms

// A lookup of the register: a list of keys by name whose key the main
// window's quick panel may set.
class TLookupOcorrencia : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    Q_INVOKABLE void setKeyValue(const QVariant& chave);
    int chave() const { return currentData().toInt(); }
signals:
    void chaveMudou();
};

// "Ocorrências": dated notes about a person, a product or both, over
// DmDezeridi->IBQ_RegistroOcorrencias, with the lists by person, product,
// user and period and the alerts other screens ask for.
class TfrmRegistroOcorrencias : public TfrmCadastroPadrao, public shell::AbertaPeloPainel {
    Q_OBJECT
    Q_PROPERTY(bool bPessoas MEMBER bPessoas)
    Q_PROPERTY(bool bProdutos MEMBER bProdutos)
    Q_PROPERTY(bool bPessoasPesquisa MEMBER bPessoasPesquisa)
    Q_PROPERTY(QString iIdPessoa MEMBER iIdPessoa)
public:
    explicit TfrmRegistroOcorrencias(QWidget* parent = nullptr);
    ~TfrmRegistroOcorrencias() override;

    QString iIdPessoa;   // the person of "Mesma Pessoa"
    QString sIdProduto;  // the product of "Mesmo Produto"
    bool bPessoasPesquisa = false;
    bool bPessoas = false;
    bool bProdutos = false;

    QCheckBox* DBChBoxContato = nullptr;
    QCheckBox* DBChBoxInformativo = nullptr;
    QCheckBox* DBChBoxReclamacao = nullptr;
    QCheckBox* DBChBoxSolicitacao = nullptr;
    QCheckBox* DBChBoxSugestao = nullptr;
    QCheckBox* DBCheckBoxAlerta = nullptr;
    QCheckBox* DBChBoxVisita = nullptr;
    TLookupOcorrencia* lkPessoas = nullptr;
    TLookupOcorrencia* LkProduto = nullptr;
    QComboBox* lkSituacao = nullptr;
    QComboBox* lkMotivo = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;
    QLineEdit* edtRegistro = nullptr;
    QLineEdit* edtUsuario = nullptr;
    QPushButton* btnConsultarPessoa = nullptr;
    QPushButton* btnConsultarProduto = nullptr;
    QPushButton* btnIncluirSituacao = nullptr;
    QPushButton* btnIncluirMotivo = nullptr;
    QPushButton* BtnAvisosAlerta = nullptr;
    QPushButton* BtnMesmaPessoa = nullptr;
    QPushButton* BtnMesmoProduto = nullptr;
    QPushButton* BtnMesmoUsuario = nullptr;
    QPushButton* BtnHoje = nullptr;
    QPushButton* Btn7Dias = nullptr;
    QPushButton* Btn30Dias = nullptr;
    QTableView* DBGrid1 = nullptr;

    Q_INVOKABLE void HabilitaBotoes();
    Q_INVOKABLE void BtnMesmaPessoaClick();
    Q_INVOKABLE void BtnMesmoProdutoClick();
    // The people register hands its person: the person's occurrences in
    // the grid (listar), or a new occurrence of the person.
    Q_INVOKABLE void AbrePelaPessoa(int idPessoa, bool listar);
    // The product register hands its product: the product's occurrences in
    // the grid (listar), or a new occurrence of the product.
    void AbrePeloProduto(int idProduto, bool listar);
    // A shortcut of the control panel: its person and product are the
    // occurrence's.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;
    void MostraAvisosAlerta();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    // A new occurrence of the person or product another register hands.
    void novaOcorrenciaDe(const char* coluna, int id, TLookupOcorrencia* lista);
    void carregaListas();
    void ajustaGrade();
    void lista(int qual);

    platform::ui::FieldBinder* binder_ = nullptr;
    platform::ui::DataSetModel* modelo_ = nullptr;
};

namespace people::forms {
// Registers "Ocorrências", "Mensagens" and their print layout.
void installOcorrenciasForms();
}  // namespace people::forms
