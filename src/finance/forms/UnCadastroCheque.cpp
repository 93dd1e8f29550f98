#include "finance/forms/UnCadastroCheque.h"
#include "people/forms/UnCadastroPessoas.h"

#include "data/UnDmFinanceiro.h"
#include "finance/UnCheques.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Layouts.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

QPushButton* botaoCheque(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

int chequeChave(const DataSet* ds, const char* campo)
{
    return ds && ds->active() ? ds->fieldByName(QLatin1String(campo)).asInteger() : 0;
}

bool chequeVazio(const DataSet* ds, const char* campo)
{
    return !ds || !ds->active() || ds->fieldByName(QLatin1String(campo)).isNull();
}

}  // namespace

TfrmCadastroCheque::TfrmCadastroCheque(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroCheque"), QStringLiteral("Cadastro de Cheques Pré-Datados"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_CadastroCheque;

    QWidget* p1 = pagina(QStringLiteral("1.Dados do Cheque"), "TabSheet1");
    campo(p1, "CD_BANCO", QStringLiteral("Código do Banco:"))->setMaxLength(3);
    campo(p1, "CD_AGENCIA", QStringLiteral("Agência"));
    campo(p1, "CD_CONTA", QStringLiteral("Conta"));
    campo(p1, "NR_CHEQUE", QStringLiteral("Número do Cheque:"))->setMaxLength(6);
    campo(p1, "VL_CHEQUE", QStringLiteral("Valor do Cheque:"));
    campo(p1, "DT_EMISSAO", QStringLiteral("Data da Emissão:"));
    campo(p1, "DT_VENCIMENTO", QStringLiteral("Vencimento:"));
    campo(p1, "NM_EMITENTE", QStringLiteral("Nome do Emitente:"), true);
    dbCnpjCpf = new QLineEdit(p1);
    dbCnpjCpf->setObjectName(QStringLiteral("NO_CNPJ_CPF"));
    binder->bind(dbCnpjCpf, QStringLiteral("NO_CNPJ_CPF"), platform::ui::TextKind::CpfCnpj);
    titulo("NO_CNPJ_CPF", QStringLiteral("CNPJ / CPF"));
    auto* lbDoc = new QLabel(QStringLiteral("CNPJ / CPF do Emitente:"), p1);
    lbDoc->setBuddy(dbCnpjCpf);
    dbCnpjCpf->setMinimumWidth(180);
    auto* doc = new QWidget(p1);
    auto* ld = new QHBoxLayout(doc);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(lbDoc);
    ld->addWidget(dbCnpjCpf);
    ld->addStretch();
    linha(p1, doc, 0, 4);
    LkEmpresa = lista(p1, "ID_EMPRESA", QStringLiteral("Empresa:"), QStringLiteral("empresas"));
    lblEmpresa = rotuloDe(LkEmpresa);
    LkRecebido = lista(p1, "ID_PESSOA_RECEBIDO", QStringLiteral("Recebido de:"), QStringLiteral("pessoas"));
    campo(p1, "DT_RECEBIMENTO", QStringLiteral("Recebimento:"));
    LkEntregue = lista(p1, "ID_PESSOA_ENTREGUE", QStringLiteral("Entregue para:"), QStringLiteral("pessoas"));
    campo(p1, "DT_ENTREGA", QStringLiteral("Entrega:"));
    LkRecebido->setObjectName(QStringLiteral("LkRecebido"));
    LkEntregue->setObjectName(QStringLiteral("LkEntregue"));
    memo(p1, "DS_OBSERVACAO", QStringLiteral("Observações"));

    btnIncluirCliente = botaoCheque(p1, "btnIncluirCliente", QStringLiteral("Incluir um novo Cliente"));
    btnIncluirEmpresa = botaoCheque(p1, "btnIncluirEmpresa",
                                    QStringLiteral("Incluir uma nova Zodurad"));
    btnIncluirFornecedor = botaoCheque(p1, "btnIncluirFornecedor", QStringLiteral("Incluir um novo Fornecedor"));
    btnConsultarCliente = botaoCheque(p1, "btnConsultarCliente", QStringLiteral("Consultar Cliente"));
    btnConsultarFornecedor = botaoCheque(p1, "btnConsultarFornecedor", QStringLiteral("Consultar Fornecedor"));
    btnCancelarRecebimento = botaoCheque(p1, "btnCancelarRecebimento", QStringLiteral("Cancelar Recebimento"));
    btnCancelarEntrega = botaoCheque(p1, "btnCancelarEntrega", QStringLiteral("Cancelar Entrega"));
    btnConsultarFinanceiro = botaoCheque(p1, "btnConsultarFinanceiro", QStringLiteral("Consultar o Movimento Financeiro Vinculado"));
    btnDuplicarCheque = botaoCheque(p1, "btnDuplicarCheque", QStringLiteral("Duplicar Cheque"));
    linha(p1, platform::ui::row({btnIncluirCliente, btnIncluirEmpresa, btnIncluirFornecedor, btnConsultarCliente, btnConsultarFornecedor}),
          0, 4);
    linha(p1, platform::ui::row({btnCancelarRecebimento, btnCancelarEntrega, btnConsultarFinanceiro, btnDuplicarCheque}), 0, 4);

    const auto ao = [this](QPushButton* b, std::function<void()> acao) {
        connect(b, &QPushButton::clicked, this, [acao] { shell::runGuarded(acao); });
    };
    ao(btnIncluirCliente, [this] { incluiPessoa("CT_CLIENTE"); });
    ao(btnIncluirEmpresa, [this] { incluiPessoa("CT_CLIENTE"); });
    ao(btnIncluirFornecedor, [this] { incluiPessoa(nullptr); });
    ao(btnConsultarCliente, [this] {
        abreTela(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa,") + QString::number(chequeChave(NomeDataSet, "ID_PESSOA_RECEBIDO")));
    });
    ao(btnConsultarFornecedor, [this] {
        abreTela(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa,") + QString::number(chequeChave(NomeDataSet, "ID_PESSOA_ENTREGUE")));
    });
    ao(btnCancelarRecebimento, [this] { cancela("ID_PESSOA_RECEBIDO", "DT_RECEBIMENTO"); });
    ao(btnCancelarEntrega, [this] { cancela("ID_PESSOA_ENTREGUE", "DT_ENTREGA"); });
    ao(btnConsultarFinanceiro, [this] {
        if (!salvaPendente())
            return;
        const int id = chequeChave(NomeDataSet, "ID_FINANCEIRO");
        if (id <= 0)
            platform::ui::refuse(QStringLiteral("Não existem Movimentos Financeiros vinculados a este Cheque"));
        abreTela(QStringLiteral("TfrmMovimentoFinanceiro"), QStringLiteral("id_financeiro,") + QString::number(id));
    });
    ao(btnDuplicarCheque, [this] {
        if (!salvaPendente())
            return;
        const int id = chequeChave(NomeDataSet, "ID_CHEQUE");
        if (id <= 0)
            return;
        TfrmDuplicarCheque dialogo(id, this);
        dialogo.exec();
        if (NomeDataSet)
            NomeDataSet->refresh();
    });
    // Entering the document shows it bare; leaving checks it.
    connect(dbCnpjCpf, &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            QString digitos = dbCnpjCpf->text();
            digitos.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
            if (!finance::VerificaDocumentoEmitente(digitos))
                dbCnpjCpf->setFocus();
        });
    });
    if (dsPadrao) {
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) { HabilitaBotoes(); });
        connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { HabilitaBotoes(); });
    }
    titulo("CD_BANCO", QStringLiteral("Banco"));
    titulo("NR_CHEQUE", QStringLiteral("Cheque"));
    titulo("DT_EMISSAO", QStringLiteral("Emissão"));
    resize(900, 560);
}

void TfrmCadastroCheque::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.pessoa <= 0)
        return;
    shell::forms::escolheNaLista(LkRecebido, escolha.pessoa);
    platform::db::DataSet* cheque = dsPadrao ? dsPadrao->dataSet() : nullptr;
    if (cheque && platform::db::editando(*cheque))
        cheque->setFieldValue(QStringLiteral("DT_RECEBIMENTO"), shared::hoje());
}

void TfrmCadastroCheque::FormShow()
{
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
    if (lblEmpresa)
        lblEmpresa->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QLatin1Char(':'));
    HabilitaBotoes();
}

void TfrmCadastroCheque::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    encheListas();
    HabilitaBotoes();
}

void TfrmCadastroCheque::HabilitaBotoes()
{
    const DataSet* ds = NomeDataSet;
    using shell::forms::habilitaPorDireito;
    habilitaPorDireito(btnConsultarCliente, chequeChave(ds, "ID_PESSOA_RECEBIDO") > 0);
    habilitaPorDireito(btnConsultarFornecedor, chequeChave(ds, "ID_PESSOA_ENTREGUE") > 0);
    habilitaPorDireito(btnCancelarRecebimento, chequeChave(ds, "ID_PESSOA_RECEBIDO") > 0 || !chequeVazio(ds, "DT_RECEBIMENTO"));
    habilitaPorDireito(btnCancelarEntrega, chequeChave(ds, "ID_PESSOA_ENTREGUE") > 0 || !chequeVazio(ds, "DT_ENTREGA"));
    habilitaPorDireito(btnDuplicarCheque, chequeChave(ds, "ID_CHEQUE") > 0);
}

bool TfrmCadastroCheque::salvaPendente()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || !(ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert))
        return true;
    binder->commitAll();
    if (TfrmClassePrincipal* mw = principal())
        mw->bttSalvarClick();
    return !(ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert);
}

void TfrmCadastroCheque::cancela(const char* pessoa, const char* data)
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active())
        return;
    binder->runOnRow([ds, pessoa, data] {
        if (ds->state() == DataSetState::Browse)
            ds->edit();
        poe(*ds, data, QVariant());
        poe(*ds, pessoa, QVariant());
    });
    HabilitaBotoes();
}

void TfrmCadastroCheque::incluiPessoa(const char* categoria)
{
    auto* pessoas = qobject_cast<TfrmCadastroPessoas*>(abreTela(QStringLiteral("TfrmCadastroPessoas")));
    if (pessoas && categoria)
        pessoas->marcaCategoria(categoria);
}

// --- copies -------------------------------------------------------------------------------------

TfrmDuplicarCheque::TfrmDuplicarCheque(int idCheque, QWidget* parent) : QDialog(parent), idCheque_(idCheque)
{
    setObjectName(QStringLiteral("frmDuplicarCheque"));
    setWindowTitle(QStringLiteral("Duplicar Cheque Pré-Datado"));
    auto* l = new QVBoxLayout(this);
    auto* linhaCopias = new QHBoxLayout;
    auto* lbGerar = new QLabel(QStringLiteral("&Gerar"), this);
    edCopias = new QSpinBox(this);
    edCopias->setObjectName(QStringLiteral("edCopias"));
    edCopias->setRange(1, 999);
    lbGerar->setBuddy(edCopias);
    linhaCopias->addWidget(lbGerar);
    linhaCopias->addWidget(edCopias);
    linhaCopias->addWidget(new QLabel(QStringLiteral("cópias deste Cheque."), this));
    linhaCopias->addStretch();
    l->addLayout(linhaCopias);
    const auto marca = [this, l](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(true);
        l->addWidget(c);
        return c;
    };
    ckbNumero = marca("ckbNumero", QStringLiteral("Incrementar o número do Cheque"));
    ckbMesEmissao = marca("ckbMesEmissao", QStringLiteral("Incrementar o Mês da Emissão"));
    ckbMesVencimento = marca("ckbMesVencimento", QStringLiteral("Incrementar o Mês do Vencimento"));
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    l->addWidget(Gauge1);
    btnGerar = new QPushButton(QStringLiteral("Gerar &Cópias"), this);
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    l->addWidget(platform::ui::row({btnGerar, btnSair}));
    connect(btnGerar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGerarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDuplicarCheque::btnGerarClick()
{
    finance::OpcoesDuplicaCheque o;
    o.copias = edCopias->value();
    o.numero = ckbNumero->isChecked();
    o.mesEmissao = ckbMesEmissao->isChecked();
    o.mesVencimento = ckbMesVencimento->isChecked();
    Gauge1->setRange(0, o.copias);
    finance::DuplicaCheque(shared::mainConnection().IBTransaction, idCheque_, o);
    Gauge1->setValue(o.copias);
    platform::ui::messageBox(QStringLiteral("Duplicação efetuada com sucesso !"), platform::ui::Icon::Warning, platform::ui::Ok,
                             QStringLiteral("Aviso do Sistema"));
    accept();
}

namespace finance::forms {

void installCadastroCheque()
{
    shell::registerForm(QStringLiteral("TfrmCadastroCheque"), [](QWidget* parent) -> QWidget* { return new TfrmCadastroCheque(parent); });
}

}  // namespace finance::forms
