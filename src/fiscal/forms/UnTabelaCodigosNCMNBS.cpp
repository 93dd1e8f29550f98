#include "fiscal/forms/UnTabelaCodigosNCMNBS.h"

#include "fiscal/UnAtualizaIBPT.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using platform::db::DataSet;

namespace {

const char* const kEnderecoLeiTransparencia = "https://www.planalto.gov.br/ccivil_03/_ato2011-2014/2012/lei/l12741.htm";

}  // namespace

TfrmTabelaCodigosNCMNBS::TfrmTabelaCodigosNCMNBS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaCodigosNCMNBS"), QStringLiteral("Impostos do IBPT"))
{
    auto& ds = criaDados(QStringLiteral("IBQ_TabelaCodigosNCMNBS"), QStringLiteral("TAB_NCM_NBS"), fiscal::SqlTabelaCodigosNCMNBS(),
                         {"CD_NCM_NBS", "CD_TABELA"});
    ds.setGenerator({QStringLiteral("GEN_TAB_NCM_NBS_ID"), QStringLiteral("ID_NCM_NBS"), 1, DataSet::GeneratorApply::OnNewRecord});

    // The code and where it applies, read only and grey.
    QLineEdit* codigo = texto("CD_NCM_NBS", QStringLiteral("Código NCM / NBS / LC116:"));
    QLineEdit* ex = texto("CD_EX_TIPI", QStringLiteral("Código EX da TIPI:"));
    edtTabela = new QLineEdit(ficha);
    edtTabela->setObjectName(QStringLiteral("edtTabela"));
    formulario->addRow(QStringLiteral("Tabela:"), edtTabela);
    QLineEdit* estado = texto("SG_ESTADO", QStringLiteral("Estado:"));
    mskValidadeTabela = new QLineEdit(ficha);
    mskValidadeTabela->setObjectName(QStringLiteral("mskValidadeTabela"));
    mskValidadeTabela->setInputMask(QStringLiteral("99/99/9999;_"));
    formulario->addRow(QStringLiteral("Tabela válida até:"), mskValidadeTabela);
    for (QLineEdit* e : {codigo, ex, edtTabela, estado, mskValidadeTabela}) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background-color: #e0e0e0;"));
        e->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 18);
    }
    binder->setReadOnly(codigo, true);
    binder->setReadOnly(ex, true);
    binder->setReadOnly(estado, true);
    // The key's change fills the kind's text.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) { DBEdit3Change(); });

    auto* grupo = new QGroupBox(QStringLiteral("Tributos Totais Estimados para o Consumidor Final"), ficha);
    grupo->setObjectName(QStringLiteral("gbTributos"));
    auto* g = new QGridLayout(grupo);
    const std::pair<const char*, const char*> percentuais[] = {
        {"PO_ALIQ_NAC", "Impostos Federais (Produto Nacional)"}, {"PO_ALIQ_IMP", "Impostos Federais (Produto Importado)"},
        {"PO_ALIQ_EST", "Impostos Estaduais"},                   {"PO_ALIQ_MUN", "Impostos Municipais"},
        {"PO_ALIQ_SIMPLES_NAC", "Simples Nacional"}};
    int linha = 0;
    for (const auto& [campo, rotulo] : percentuais) {
        auto* ed = new QLineEdit(grupo);
        ed->setObjectName(QLatin1String(campo));
        ed->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10);
        binder->bind(ed, QLatin1String(campo));
        auto* l = new QLabel(QString::fromUtf8(rotulo) + QLatin1Char(':'), grupo);
        l->setBuddy(ed);
        g->addWidget(l, linha, 0);
        g->addWidget(ed, linha, 1);
        g->addWidget(new QLabel(QStringLiteral("%"), grupo), linha, 2);
        ++linha;
        if (auto* def = const_cast<platform::db::FieldDef*>(ds.findFieldDef(QLatin1String(campo))))
            def->displayFormat = QStringLiteral("##0.00");
    }
    g->setColumnStretch(3, 1);
    Label16 = new QLabel(QStringLiteral("<a href=\"lei\">Conforme Lei 12.741/2012 (Lei da Transparência)</a>"), grupo);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(Label16, &QLabel::linkActivated, this,
            [] { shared::openDesktopUrl(QUrl(QString::fromLatin1(kEnderecoLeiTransparencia))); });
    g->addWidget(Label16, linha, 0, 1, 4);
    formulario->addRow(grupo);
    cresceParaAFicha();

    struct Titulo {
        const char* campo;
        const char* texto;
    };
    for (const Titulo& t : {Titulo{"CD_NCM_NBS", "Código"}, Titulo{"CD_EX_TIPI", "Código EX"},
                            Titulo{"CD_TABELA", "Tabela (0=Produto; 1=Serviço; 2=LC116)"}, Titulo{"SG_ESTADO", "Estado"},
                            Titulo{"PO_ALIQ_NAC", "Aliq. Federal Nac."}, Titulo{"PO_ALIQ_IMP", "Aliq. Federal Imp."},
                            Titulo{"PO_ALIQ_EST", "Aliq. Estadual"}, Titulo{"PO_ALIQ_MUN", "Aliq. Municipal"},
                            Titulo{"PO_ALIQ_SIMPLES_NAC", "Aliq. Simples Nacional"}})
        titulo(t.campo, QString::fromUtf8(t.texto));
    if (auto* def = const_cast<platform::db::FieldDef*>(ds.findFieldDef(QStringLiteral("ID_NCM_NBS"))))
        def->visible = false;
    connect(pc, &QTabWidget::currentChanged, this, [this] { OcultaBotoesEdicao(); });
}

void TfrmTabelaCodigosNCMNBS::DBEdit3Change()
{
    if (!dados || !dados->active() || dados->isEmpty() || inteiro(*dados, "ID_NCM_NBS") == 0)
        return;
    bool ok = false;
    const int tabela = txt(*dados, "CD_TABELA").trimmed().toInt(&ok);
    const QString texto = ok ? fiscal::DescricaoTabelaNCMNBS(tabela) : QString();
    if (!texto.isEmpty())
        edtTabela->setText(texto);
}

void TfrmTabelaCodigosNCMNBS::OcultaBotoesEdicao()
{
    // Salvar and Cancelar stay: the percentages typed here are saved with them.
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal(); mw && mw->bttIncluir)
        mw->bttIncluir->setVisible(false);
}

void TfrmTabelaCodigosNCMNBS::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    const QDate validade = RetornaDataFinalIBPT();
    mskValidadeTabela->setText(validade.isValid() ? validade.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    DBEdit3Change();
    OcultaBotoesEdicao();
}

void TfrmTabelaCodigosNCMNBS::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    OcultaBotoesEdicao();
}

// --- the update ------------------------------------------------------------------------------

TfrmAtualizarTabelaImpostosIBPT::TfrmAtualizarTabelaImpostosIBPT(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizarTabelaImpostosIBPT"));
    setWindowTitle(QStringLiteral("Atualizar Tabela de Impostos do IBPT"));
    auto* layout = new QVBoxLayout(areaParametros());
    lblExplicacao = new QLabel(
        QStringLiteral("Este processamento irá criar uma lista dos códigos NCM e NBS utilizados pelos produtos e serviços "
                       "cadastrados no sistema. Depois disso, irá buscar no site do IBPT as alíquotas dos impostos para cada um "
                       "destes códigos. No final do processamento irá mostrar a lista de códigos que ficaram sem as alíquotas "
                       "dos impostos."),
        areaParametros());
    lblExplicacao->setObjectName(QStringLiteral("lblExplicacao"));
    lblExplicacao->setWordWrap(true);
    layout->addWidget(lblExplicacao);
    layout->addStretch(1);
    btnConfirmar->setText(QStringLiteral("&Atualizar"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 220);
}

void TfrmAtualizarTabelaImpostosIBPT::btnConfirmarClick()
{
    auto& c = shared::mainConnection();
    const fiscal::ConfiguracaoIBPT cfg = fiscal::LeConfiguracaoIBPT(c.IBT_Gen);
    fiscal::AtualizaTabelaIBPT(c.IBDezeridi, cfg, [] {
        TfrmMenuPrincipal* menu = frmMenuPrincipal();
        if (!menu)
            return;
        menu->ProcuraRegistro = QStringLiteral("po_aliq_nac,0");
        menu->AbreTelaRegistrada(QStringLiteral("TfrmTabelaCodigosNCMNBS"));
    });
}

namespace fiscal::forms {

void installTabelaCodigosNCMNBS()
{
    shell::registerForm(QStringLiteral("TfrmTabelaCodigosNCMNBS"),
                        [](QWidget* parent) -> QWidget* { return new TfrmTabelaCodigosNCMNBS(parent); });
    shell::registerForm(QStringLiteral("TfrmAtualizarTabelaImpostosIBPT"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAtualizarTabelaImpostosIBPT(parent); });
}

}  // namespace fiscal::forms
