#include "reports/forms/UnMetasVenda.h"
#include "shared/UnDatas.h"

#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "reports/UnMetasVenda.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;

namespace {

DataSet* metasMtv() { return dmProdutos ? &dmProdutos->IBQ_MetaVenda : nullptr; }

}  // namespace

TfrmConsultarMetasVenda::TfrmConsultarMetasVenda(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmConsultarMetasVenda"));
    setWindowTitle(QStringLiteral("Metas de Venda"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* v = new QVBoxLayout(ficha);
    auto* topo = new QFormLayout;
    lkVendedor = new QComboBox(ficha);
    lkVendedor->setObjectName(QStringLiteral("lkVendedor"));
    lkVendedor->setMinimumContentsLength(40);
    binder_->bind(lkVendedor, QStringLiteral("ID_VENDEDOR"));
    auto* lVendedor = new QLabel(QStringLiteral("&Vendedor "), ficha);
    lVendedor->setBuddy(lkVendedor);
    topo->addRow(lVendedor, lkVendedor);
    auto edita = [&](const char* nome, const char* campo, int largura = 140) {
        auto* e = new QLineEdit(ficha);
        e->setObjectName(QLatin1String(nome));
        e->setMaximumWidth(largura);
        binder_->bind(e, QLatin1String(campo));
        return e;
    };
    edtMes = edita("edtMes", "NO_MES", 60);
    edtAno = edita("edtAno", "NO_ANO", 80);
    auto* mesAno = new QHBoxLayout;
    mesAno->addWidget(edtMes);
    auto* lAno = new QLabel(QStringLiteral("&Ano"), ficha);
    lAno->setBuddy(edtAno);
    mesAno->addWidget(lAno);
    mesAno->addWidget(edtAno);
    mesAno->addStretch(1);
    auto* lMes = new QLabel(QStringLiteral("&Mês"), ficha);
    lMes->setBuddy(edtMes);
    topo->addRow(lMes, mesAno);
    v->addLayout(topo);

    auto* grupos = new QHBoxLayout;
    auto grupo = [&](const QString& titulo, QLineEdit* a, QLineEdit* b, QLineEdit* c, bool percentual) {
        auto* g = new QGroupBox(titulo, ficha);
        auto* f = new QFormLayout(g);
        for (auto [e, rotulo] : {std::pair{a, "Valor das Vendas"}, std::pair{b, "Qtde de Unidades Vendidas"},
                                 std::pair{c, "Preço Médio Unitário"}}) {
            auto* linha = new QHBoxLayout;
            linha->addWidget(e);
            if (percentual)
                linha->addWidget(new QLabel(QStringLiteral("%"), g));
            linha->addStretch(1);
            f->addRow(QString::fromUtf8(rotulo), linha);
        }
        grupos->addWidget(g);
    };
    edtMetaVenda = edita("edtMetaVenda", "VL_META_VENDA");
    edtMetaUnidade = edita("edtMetaUnidade", "QT_META_UNIDADE");
    edtMetaPreco = edita("edtMetaPreco", "VL_META_PRECO");
    edtObtidoVenda = edita("edtObtidoVenda", "VL_OBTIDO_VENDA");
    edtObtidaUnidade = edita("edtObtidaUnidade", "QT_OBTIDA_UNIDADE");
    edtObtidoPreco = edita("edtObtidoPreco", "VL_OBTIDO_PRECO");
    edtPoVenda = edita("edtPoVenda", "PO_META_VENDA");
    edtPoUnidade = edita("edtPoUnidade", "PO_META_UNIDADE");
    edtPoPreco = edita("edtPoPreco", "PO_META_PRECO");
    grupo(QStringLiteral("MD - Metas Definidas"), edtMetaVenda, edtMetaUnidade, edtMetaPreco, false);
    grupo(QStringLiteral("RO - Resultados Obitdos"), edtObtidoVenda, edtObtidaUnidade, edtObtidoPreco, false);
    grupo(QStringLiteral("AR - Avaliação dos Resultados"), edtPoVenda, edtPoUnidade, edtPoPreco, true);
    v->addLayout(grupos);
    // The database keeps these; no one types them.
    for (QLineEdit* e : {edtMetaPreco, edtObtidoVenda, edtObtidaUnidade, edtObtidoPreco, edtPoVenda, edtPoUnidade, edtPoPreco}) {
        binder_->setReadOnly(e, true);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    BitBtn1 = new QPushButton(QStringLiteral("&Recalcular Valores"), ficha);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BitBtn1);
    v->addLayout(botoes);
    v->addStretch(1);
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    setTabOrder(lkVendedor, edtMes);
    setTabOrder(edtMes, edtAno);
    setTabOrder(edtAno, edtMetaVenda);
    setTabOrder(edtMetaVenda, edtMetaUnidade);
    setTabOrder(edtMetaUnidade, BitBtn1);
    resize(1100, 330);
}

void TfrmConsultarMetasVenda::carregaVendedores()
{
    if (!dmLookUp)
        return;
    data::forms::encheListaLookUp(lkVendedor, QStringLiteral("IBQ_Vendedor"));
}

void TfrmConsultarMetasVenda::FormShow()
{
    DataSet* ds = metasMtv();
    NomeDataSet = ds;
    if (ds && dmLookUp) {
        // The data module's dataset outlives the screen: the seller's name
        // is declared once.
        if (!ds->findFieldDef(QStringLiteral("lkVendedor"))) {
            FieldDef def;
            def.name = QStringLiteral("lkVendedor");
            def.kind = FieldKind::Lookup;
            def.size = 100;
            def.displayLabel = QStringLiteral("Vendedor");
            def.keyFields = QStringLiteral("ID_VENDEDOR");
            def.lookupDataSet = &dmLookUp->Reabre(QStringLiteral("IBQ_Vendedor"));
            def.lookupKeyFields = QStringLiteral("ID_PESSOA");
            def.lookupResultField = QStringLiteral("NM_PESQUISA");
            ds->addField(def);
        } else {
            // The lookup module may have been made again since.
            const_cast<FieldDef*>(ds->findFieldDef(QStringLiteral("lkVendedor")))->lookupDataSet =
                &dmLookUp->Reabre(QStringLiteral("IBQ_Vendedor"));
        }
        if (!ds->active() || ds->state() == platform::db::DataSetState::Browse) {
            ds->close();
            ds->showFields({{QStringLiteral("lkVendedor"), QStringLiteral("Vendedor")},
                            {QStringLiteral("NO_MES"), QStringLiteral("Mês")},
                            {QStringLiteral("NO_ANO"), QStringLiteral("Ano")},
                            {QStringLiteral("VL_META_VENDA"), QStringLiteral("MD - Valor das Vendas")},
                            {QStringLiteral("QT_META_UNIDADE"), QStringLiteral("MD - Qtde de Unidades Vendidas")},
                            {QStringLiteral("VL_META_PRECO"), QStringLiteral("MD - Preço Médio Unitário")},
                            {QStringLiteral("VL_OBTIDO_VENDA"), QStringLiteral("RO - Valor das Vendas")},
                            {QStringLiteral("QT_OBTIDA_UNIDADE"), QStringLiteral("RO - Qtde de Unidades Vendidas")},
                            {QStringLiteral("VL_OBTIDO_PRECO"), QStringLiteral("RO - Preço Médio Unitário")},
                            {QStringLiteral("PO_META_VENDA"), QStringLiteral("AR - Valor das Vendas (%)")},
                            {QStringLiteral("PO_META_UNIDADE"), QStringLiteral("AR - Qtde de Unidades Vendidas (%)")},
                            {QStringLiteral("PO_META_PRECO"), QStringLiteral("AR - Preço Médio Unitário (%)")}});
        }
    }
    carregaVendedores();
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso())
        binder_->refresh();
}

void TfrmConsultarMetasVenda::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    carregaVendedores();
    binder_->refresh();
}

void TfrmConsultarMetasVenda::BitBtn1Click()
{
    DataSet* ds = metasMtv();
    TfrmClassePrincipal* mw = principal();
    if (!ds || !mw)
        return;
    if (ds->state() == platform::db::DataSetState::Insert || ds->state() == platform::db::DataSetState::Edit) {
        binder_->commitAll();
        mw->bttSalvarClick();
    }
    mw->bttAtualizaClick();
    binder_->refresh();
}

// --- the processing -----------------------------------------------------------------------------

TfrmAtualizarResuladosObtidos::TfrmAtualizarResuladosObtidos(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizarResuladosObtidos"));
    setWindowTitle(QStringLiteral("Atualizar Resultados Obtidos"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    mskMesAno = new QLineEdit(area);
    mskMesAno->setObjectName(QStringLiteral("mskMesAno"));
    mskMesAno->setInputMask(QStringLiteral("00/0000;_"));
    mskMesAno->setMaximumWidth(90);
    auto* rotulo = new QLabel(QStringLiteral("Avaliação do &mês"), area);
    rotulo->setBuddy(mskMesAno);
    form->addRow(rotulo, mskMesAno);
    layout->addLayout(form);
    layout->addStretch(1);
    btnConfirmar->setText(QStringLiteral("&Executar"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(420, 150);
}

void TfrmAtualizarResuladosObtidos::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    mskMesAno->setText(reports::metas::MesAnteriorAvaliacao(shared::hoje()));
    mskMesAno->setFocus();
}

// The progress window took the focus: back to the month, for another run.
void TfrmAtualizarResuladosObtidos::devolveFoco()
{
    if (QWidget* janela = window())
        janela->activateWindow();
    mskMesAno->setFocus();
}

bool TfrmAtualizarResuladosObtidos::btnConfirmarClick()
{
    namespace mts = reports::metas;
    MostraProgresso();
    try {
        const std::optional<mts::MesAvaliacao> mes = mts::MesDeAvaliacao(mskMesAno->text());
        if (!mes)
            throw std::runtime_error(QStringLiteral("'%1' não é um mês válido.").arg(mskMesAno->text()).toStdString());
        platform::db::Database& db = shared::mainConnection().IBDezeridi;
        const bool dividir = mts::DividirVendaVendedor(shared::mainConnection().IBTransaction);
        mts::ProgressoMetas p;
        p.inicia = [](int maximo) {
            IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Atualizando informações..."),
                            QStringLiteral("Aguarde o processamento..."), 0, maximo);
        };
        p.avanca = [] { IncrementaProgresso(); };
        mts::AtualizaResultadosObtidos(db, *mes, dividir, p);
    } catch (const std::exception& e) {
        FechaProgresso();
        devolveFoco();
        platform::ui::showWarning(QStringLiteral("Ocorreu o seguinte erro no processamento: \n%1\nEntre em contato com o "
                                                 "administrador do sistema.")
                                      .arg(QString::fromUtf8(e.what())));
        return false;
    }
    FechaProgresso();
    devolveFoco();
    platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso!"));
    return true;
}

namespace reports::forms {

void installMetasVenda()
{
    shell::registerForm(QStringLiteral("TfrmConsultarMetasVenda"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarMetasVenda(parent); });
    shell::registerForm(QStringLiteral("TfrmAtualizarResuladosObtidos"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAtualizarResuladosObtidos(parent); });
}

}  // namespace reports::forms
