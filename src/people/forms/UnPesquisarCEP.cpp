#include "people/forms/UnPesquisarCEP.h"

#include "people/forms/UnCadastroEnderecoPessoas.h"
#include "platform/core/Messages.h"
#include "people/UnTabelasPessoa.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shell/forms/FormRegistry.h"

namespace {

// Typed text is upper-cased as it is typed.
void maiusculas(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
}

QString contagem(int n)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n) + QStringLiteral(" CEPs encontrados.");
}

}  // namespace

TfrmPesquisarCEP::TfrmPesquisarCEP(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmPesquisarCEP"));
    setWindowTitle(QStringLiteral("Pesquisar CEP"));
    QWidget* area = areaParametros();
    auto* l = new QVBoxLayout(area);
    auto* f = new QFormLayout;
    lkEstado = new QComboBox(area);
    lkEstado->setObjectName(QStringLiteral("lkEstado"));
    lkEstado->setPlaceholderText(QStringLiteral("<Informe o Estado>"));
    f->addRow(QStringLiteral("Estado"), lkEstado);
    mskCidade = new QLineEdit(area);
    mskCidade->setObjectName(QStringLiteral("mskCidade"));
    maiusculas(mskCidade);
    f->addRow(QStringLiteral("Cidade"), mskCidade);
    mskLogradouro = new QLineEdit(area);
    mskLogradouro->setObjectName(QStringLiteral("mskLogradouro"));
    maiusculas(mskLogradouro);
    f->addRow(QStringLiteral("Logradouro"), mskLogradouro);
    l->addLayout(f);
    auto* linha = new QHBoxLayout;
    btnLocalizar = new QPushButton(QStringLiteral("&Pesquisar CEP"), area);
    btnLocalizar->setObjectName(QStringLiteral("btnLocalizar"));
    lblCepsEncontrados = new QLabel(QStringLiteral("000 CEPs Encontrados"), area);
    lblCepsEncontrados->setObjectName(QStringLiteral("lblCepsEncontrados"));
    linha->addWidget(btnLocalizar);
    linha->addStretch();
    linha->addWidget(lblCepsEncontrados);
    l->addLayout(linha);
    sgGridResultado = new QTableWidget(area);
    sgGridResultado->setObjectName(QStringLiteral("sgGridResultado"));
    sgGridResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgGridResultado->setSelectionMode(QAbstractItemView::SingleSelection);
    sgGridResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgGridResultado->verticalHeader()->hide();
    sgGridResultado->setMinimumSize(720, 260);
    LimpaGradeResultado();
    int c = 0;
    for (int largura : {10, 103, 279, 113, 107, 93})
        sgGridResultado->setColumnWidth(c++, largura);
    l->addWidget(sgGridResultado, 1);
    btnConfirmar->setText(QStringLiteral("&Confirmar"));

    for (QLineEdit* e : {mskCidade, mskLogradouro})
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(people::MantemLetrasDigitos(e->text())); });
    connect(btnLocalizar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnLocalizarClick(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(sgGridResultado, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btnConfirmar->isEnabled())
            shell::runGuarded([this] { btnConfirmarClick(); });
    });
}

void TfrmPesquisarCEP::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    CarregaEstados();
}

void TfrmPesquisarCEP::CarregaEstados()
{
    const QVariant escolhido = lkEstado->currentData();
    const people::ItensLista estados = people::ListaEstadosComSigla(shared::mainConnection().IBTransaction);
    const QSignalBlocker bloqueio(lkEstado);
    lkEstado->clear();
    for (const people::ItemLista& i : estados)
        lkEstado->addItem(i.texto, i.chave.toString().trimmed());
    lkEstado->setCurrentIndex(escolhido.isValid() ? lkEstado->findData(escolhido) : -1);
}

void TfrmPesquisarCEP::LimpaGradeResultado()
{
    sgGridResultado->clear();
    sgGridResultado->setColumnCount(6);
    sgGridResultado->setRowCount(1);
    sgGridResultado->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Cidade"), QStringLiteral("Logradouro"), QStringLiteral("Complemento"),
         QStringLiteral("Bairro"), QStringLiteral("CEP")});
    // The headings are the grid's header; no row is chosen yet.
    sgGridResultado->setRowCount(0);
}

bool TfrmPesquisarCEP::ValidaFiltrosPesquisa()
{
    auto recusa = [](const QString& texto, QWidget* foco) {
        platform::ui::showError(texto);
        foco->setFocus();
        return false;
    };
    if (lkEstado->currentIndex() < 0 || lkEstado->currentData().toString().isEmpty())
        return recusa(QStringLiteral("Informe o Estado."), lkEstado);
    const QString cidade = mskCidade->text().trimmed();
    if (cidade.isEmpty())
        return recusa(QStringLiteral("Informe a Cidade."), mskCidade);
    if (cidade.size() < 3)
        return recusa(QStringLiteral("Informe no mínimo 3 caracteres para a pesquisa da Cidade"), mskCidade);
    const QString rua = mskLogradouro->text().trimmed();
    if (rua.isEmpty())
        return recusa(QStringLiteral("Informe o Logradouro."), mskLogradouro);
    if (rua.size() < 3)
        return recusa(QStringLiteral("Informe no mínimo 3 caracteres para a pesquisa do Logradouro"), mskLogradouro);
    return true;
}

void TfrmPesquisarCEP::btnLocalizarClick()
{
    // Text typed and not yet left is cleaned as leaving it would.
    for (QLineEdit* e : {mskCidade, mskLogradouro})
        e->setText(people::MantemLetrasDigitos(e->text()));
    if (!ValidaFiltrosPesquisa())
        return;
    LimpaGradeResultado();
    lblCepsEncontrados->setText(contagem(0));
    const people::ResultadoPesquisaCEP r = people::PesquisaCEPPorLogradouro(
        lkEstado->currentData().toString(), mskCidade->text().trimmed(), mskLogradouro->text().trimmed());
    sgGridResultado->setRowCount(int(r.linhas.size()));
    int linha = 0;
    for (const people::LinhaCEP& l : r.linhas) {
        int coluna = 1;
        for (const QString& v : {l.cidade, l.logradouro, l.complemento, l.bairro, l.cep})
            sgGridResultado->setItem(linha, coluna++, new QTableWidgetItem(v));
        ++linha;
    }
    lblCepsEncontrados->setText(contagem(int(r.linhas.size())));
    if (!r.linhas.isEmpty())
        sgGridResultado->setFocus();
}

void TfrmPesquisarCEP::btnConfirmarClick()
{
    const int linha = sgGridResultado->currentRow();
    if (sgGridResultado->rowCount() > 0 && linha >= 0 && sgGridResultado->item(linha, 5) && enderecos_) {
        const QString cep = sgGridResultado->item(linha, 5)->text().remove(QLatin1Char('-'));
        // Not found: the dialog stays for another choice.
        if (!enderecos_->AplicaCEP(cep))
            return;
    }
    btnFecharClick();
}

namespace people::forms {

void installPesquisarCEP()
{
    shell::registerForm(QStringLiteral("TfrmPesquisarCEP"), [](QWidget* parent) -> QWidget* { return new TfrmPesquisarCEP(parent); });
}

}  // namespace people::forms
