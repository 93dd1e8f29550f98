#include "shell/forms/unPesquisaPessoa.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char16_t* const kTitulosCategoria[shell::QtdeCategoriasPessoa] = {
    u"Cliente", u"Fornecedor", u"Fabricante", u"Transportadora", u"Zodurad", u"Funcionário", u"Representante", u"Motorista"};
const char* const kNomesCategoria[shell::QtdeCategoriasPessoa] = {
    "ckbCliente", "ckbFornecedor", "ckbFabricante", "ckbTransportadora", "ckbEmpresa", "ckbFuncionario",
    "ckbRepresentante", "ckbMotorista"};

}  // namespace

TfrmPesquisarPessoas::TfrmPesquisarPessoas(QWidget* parent)
    : TfrmParametroRelatorio(parent), resultado_(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    setObjectName(QStringLiteral("frmPesquisarPessoas"));
    setWindowTitle(QStringLiteral("Pesquisar Pessoas"));

    auto* layout = new QVBoxLayout(areaParametros());
    auto* gbParametros = new QGroupBox(QStringLiteral("Parâmetros para Pesquisa"), areaParametros());
    auto* filtros = new QFormLayout(gbParametros);
    edtNomeCompleto = new QLineEdit(gbParametros);
    edtNomeCompleto->setObjectName(QStringLiteral("edtNomeCompleto"));
    edtNomePesquisa = new QLineEdit(gbParametros);
    edtNomePesquisa->setObjectName(QStringLiteral("edtNomePesquisa"));
    edtCnpjCpf = new QLineEdit(gbParametros);
    edtCnpjCpf->setObjectName(QStringLiteral("edtCnpjCpf"));
    filtros->addRow(QStringLiteral("Nome Completo"), edtNomeCompleto);
    filtros->addRow(QStringLiteral("Nome p/ Pesquisa"), edtNomePesquisa);
    filtros->addRow(QStringLiteral("CNPJ/CPF"), edtCnpjCpf);
    layout->addWidget(gbParametros);

    gbCategorias = new QGroupBox(QStringLiteral("Categorias"), areaParametros());
    auto* categorias = new QGridLayout(gbCategorias);
    for (int c = 0; c < shell::QtdeCategoriasPessoa; ++c) {
        ckbCategoria[c] = new QCheckBox(QString::fromUtf16(kTitulosCategoria[c]), gbCategorias);
        ckbCategoria[c]->setObjectName(QString::fromLatin1(kNomesCategoria[c]));
        categorias->addWidget(ckbCategoria[c], c / 4, c % 4);
    }
    layout->addWidget(gbCategorias);

    auto* botoes = new QHBoxLayout;
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), areaParametros());
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnMostrarTodos = new QPushButton(QStringLiteral("Mostrar &Todos"), areaParametros());
    btnMostrarTodos->setObjectName(QStringLiteral("btnMostrarTodos"));
    btnNovaPesquisa = new QPushButton(QStringLiteral("&Nova Pesquisa"), areaParametros());
    btnNovaPesquisa->setObjectName(QStringLiteral("btnNovaPesquisa"));
    botoes->addWidget(btnPesquisar);
    botoes->addWidget(btnMostrarTodos);
    botoes->addWidget(btnNovaPesquisa);
    botoes->addStretch(1);
    layout->addLayout(botoes);

    grdResultado = new QTableWidget(0, 2, areaParametros());
    grdResultado->setObjectName(QStringLiteral("grdResultado"));
    grdResultado->setHorizontalHeaderLabels({QStringLiteral("Nome para Pesquisa"), QStringLiteral("CNPJ/CPF")});
    grdResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdResultado->setSelectionMode(QAbstractItemView::SingleSelection);
    grdResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResultado->verticalHeader()->hide();
    grdResultado->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grdResultado, 1);
    lblQtde = new QLabel(QStringLiteral("0"), areaParametros());
    lblQtde->setObjectName(QStringLiteral("lblQtde"));
    layout->addWidget(lblQtde, 0, Qt::AlignRight);

    btnConfirmar->setText(QStringLiteral("&Confirma"));

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(btnMostrarTodos, &QPushButton::clicked, this, [this] { MostrarTodos(); });
    connect(btnNovaPesquisa, &QPushButton::clicked, this, &TfrmPesquisarPessoas::NovaPesquisa);
    connect(btnConfirmar, &QPushButton::clicked, this, &TfrmPesquisarPessoas::Confirma);
    connect(grdResultado, &QTableWidget::cellDoubleClicked, this, [this] { Confirma(); });

    resize(520, 460);
}

TfrmPesquisarPessoas::~TfrmPesquisarPessoas()
{
    // Also when the search was refused as it showed and never closed.
    liberaAbridor();
    emit encerrada();
}

void TfrmPesquisarPessoas::setAbridor(QWidget* abridor)
{
    abridor_ = abridor;
    if (abridor_)
        abridor_->setEnabled(false);
}

void TfrmPesquisarPessoas::liberaAbridor()
{
    if (abridor_)
        abridor_->setEnabled(true);
    abridor_ = nullptr;
}

void TfrmPesquisarPessoas::marcaCategoria(shell::CategoriaPessoa categoria, bool marcada)
{
    ckbCategoria[categoria]->setChecked(marcada);
}

shell::FiltroPessoa TfrmPesquisarPessoas::filtro() const
{
    shell::FiltroPessoa f;
    f.nomeCompleto = edtNomeCompleto->text();
    f.nomePesquisa = edtNomePesquisa->text();
    f.cnpjCpf = edtCnpjCpf->text();
    for (int c = 0; c < shell::QtdeCategoriasPessoa; ++c)
        f.categorias[c] = ckbCategoria[c]->isChecked();
    return f;
}

bool TfrmPesquisarPessoas::executa(const shell::PesquisaSql& sql)
{
    grdResultado->setRowCount(0);
    lblQtde->setText(QStringLiteral("0"));
    try {
        shell::AbrePesquisa(resultado_, sql);
    } catch (const platform::SilentAbort&) {
        return false;
    } catch (const std::exception& e) {
        // The search stays open with the engine's own words shown.
        platform::ui::messageBox(QString::fromUtf8(e.what()), platform::ui::Icon::Error);
        return false;
    }
    grdResultado->setRowCount(resultado_.recordCount());
    int row = 0;
    for (resultado_.first(); !resultado_.eof(); resultado_.next(), ++row) {
        auto* nome = new QTableWidgetItem(resultado_.fieldByName(QStringLiteral("NM_PESQUISA")).asString());
        nome->setData(Qt::UserRole, resultado_.fieldByName(QStringLiteral("ID_PESSOA")).asInteger());
        grdResultado->setItem(row, 0, nome);
        grdResultado->setItem(row, 1, new QTableWidgetItem(resultado_.fieldByName(QStringLiteral("NO_CNPJ_CPF")).asString()));
    }
    lblQtde->setText(platform::formatFloat(platform::Decimal(grdResultado->rowCount()), QStringLiteral("###,###,##0")));
    if (grdResultado->rowCount() > 0)
        grdResultado->setCurrentCell(0, 0);
    return true;
}

bool TfrmPesquisarPessoas::Pesquisar() { return executa(shell::SqlPesquisaPessoa(filtro())); }

bool TfrmPesquisarPessoas::MostrarTodos()
{
    edtNomeCompleto->clear();
    edtNomePesquisa->clear();
    edtCnpjCpf->clear();
    return executa(shell::SqlPesquisaPessoa(filtro(), true));
}

void TfrmPesquisarPessoas::NovaPesquisa()
{
    edtNomeCompleto->clear();
    edtNomePesquisa->clear();
    edtCnpjCpf->clear();
    edtNomeCompleto->setFocus();
    resultado_.close();
    grdResultado->setRowCount(0);
    lblQtde->setText(QStringLiteral("0"));
}

int TfrmPesquisarPessoas::pessoaAtual() const
{
    const int row = grdResultado->currentRow();
    if (row < 0 || row >= grdResultado->rowCount())
        return 0;
    const QTableWidgetItem* item = grdResultado->item(row, 0);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

namespace {

QHash<QString, std::function<void(QWidget*)>>& verificacoesPessoa()
{
    static QHash<QString, std::function<void(QWidget*)>> v;
    return v;
}

}  // namespace

void TfrmPesquisarPessoas::Confirma()
{
    iidPessoa = pessoaAtual();
    if (iidPessoa != 0)
        emit pessoaEscolhida(iidPessoa);
    // The open screens that check their person when a search is confirmed.
    if (!verificacoesPessoa().isEmpty())
        for (QWidget* tela : QApplication::allWidgets())
            if (tela != this && tela->isVisible())
                if (const auto v = verificacoesPessoa().value(tela->objectName()); v)
                    v(tela);
    janela()->close();
}

bool TfrmPesquisarPessoas::FormClose()
{
    if (!TfrmParametroRelatorio::FormClose())
        return false;
    liberaAbridor();
    emit encerrada();
    return true;
}

namespace shell::forms {

TfrmPesquisarPessoas* AbrePesquisaPessoas(QWidget* abridor, const QList<CategoriaPessoa>& categorias)
{
    TfrmClassePrincipal* mw = frmClassePrincipal();
    if (!mw)
        return nullptr;
    auto* pesquisa = new TfrmPesquisarPessoas;
    pesquisa->setAbridor(abridor);
    for (CategoriaPessoa c : categorias)
        pesquisa->marcaCategoria(c);
    QPointer<TfrmPesquisarPessoas> guarda(pesquisa);
    mw->AbreFilhoMDI(pesquisa);
    return guarda.data();  // null when it refused itself as it showed
}

void RegistraVerificacaoPessoa(const QString& nomeTela, std::function<void(QWidget* tela)> verificacao)
{
    verificacoesPessoa().insert(nomeTela, std::move(verificacao));
}

}  // namespace shell::forms
