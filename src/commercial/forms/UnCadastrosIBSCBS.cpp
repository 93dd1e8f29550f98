#include "commercial/forms/UnCadastrosIBSCBS.h"

#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "fiscal/UnCadastrosIBSCBS.h"
#include "people/UnTabelasPessoa.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnWeb.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

using platform::db::DataSet;

namespace {

// A fixed list never leaves browse: a row an opening mode began is dropped.
void soNavegacao(DataSet* ds)
{
    if (ds && (ds->state() == platform::db::DataSetState::Insert || ds->state() == platform::db::DataSetState::Edit))
        ds->cancel();
}

void ocultaEdicao()
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttEditar, mw->bttExcluir, mw->bttCancelar, mw->bttAtualiza})
        if (b)
            b->setVisible(false);
}

// A dataset of a fixed list: the table's columns, a few titled for the
// grid and the others left out of it.
std::unique_ptr<DataSet> listaFixa(const QString& objeto, const QString& tabela, const QString& sql,
                                   std::initializer_list<std::pair<const char*, const char*>> titulos)
{
    auto& c = shared::mainConnection();
    auto ds = std::make_unique<DataSet>(&c.IBDezeridi, &c.IBTransaction);
    ds->objectName = objeto;
    ds->setSql(sql);
    data::declareTableFields(*ds, tabela, sql);
    for (const auto& def : ds->fieldDefs())
        ds->fieldDef(def.name).visible = false;
    for (const auto& [campo, titulo] : titulos) {
        auto& def = ds->fieldDef(QLatin1String(campo));
        def.visible = true;
        def.displayLabel = QString::fromUtf8(titulo);
    }
    return ds;
}

QLineEdit* leitura(platform::ui::FieldBinder* binder, const char* campo, int largura = 0)
{
    auto* ed = new QLineEdit;
    ed->setObjectName(QLatin1String(campo));
    ed->setReadOnly(true);
    if (largura > 0)
        ed->setMinimumWidth(largura);
    if (binder)
        binder->bind(ed, QLatin1String(campo));
    return ed;
}

// The rule's group, issuer regime and classification as the grid shows
// them: the group's and the regime's names, the classification's code, each
// read from its list of the lookup module.
struct NomeNaGrade {
    const char* campo;  // the lookup field
    const char* chave;  // the rule's column
    const char* lista;  // the lookup module's list
    const char* chaveLista;
    const char* resultado;
};
constexpr NomeNaGrade kNomesRegra[] = {
    {"LK_GRUPO_IBS_CBS", "ID_GRUPO_IBS_CBS", "IBQ_GRUPO_IBS_CBS", "ID_GRUPO_IBS_CBS", "DS_GRUPO_IBS_CBS"},
    {"LK_REGIME_TRIB_EMIT", "ID_REGIME_TRIB_EMIT", "IBQ_RegimeTributario", "ID_OPCAO_TABELA", "DS_OPCAO_TABELA"},
    {"LK_CLASS_TRIB_IBS_CBS", "ID_CLASS_TRIB_IBS_CBS", "IBQ_ClassificaoTributariaIBS_CBS", "ID_CLASS_TRIB_IBS_CBS",
     "CD_CLASS_TRIB_IBS_CBS"},
};

// Declares the lookup fields once (the data module's dataset outlives the
// screen) and points them at the lists of the lookup module of now.
void declaraNomesRegra(DataSet& ds)
{
    for (const NomeNaGrade& n : kNomesRegra) {
        auto* def = const_cast<platform::db::FieldDef*>(ds.findFieldDef(QLatin1String(n.campo)));
        if (!def) {
            platform::db::FieldDef novo;
            novo.name = QLatin1String(n.campo);
            novo.kind = platform::db::FieldKind::Lookup;
            novo.size = 60;
            novo.keyFields = QLatin1String(n.chave);
            novo.lookupKeyFields = QLatin1String(n.chaveLista);
            novo.lookupResultField = QLatin1String(n.resultado);
            def = &ds.addField(novo);
        }
        def->lookupDataSet = dmLookUp && dmLookUp->possui(QLatin1String(n.lista)) ? &dmLookUp->lista(QLatin1String(n.lista)) : nullptr;
    }
}

}  // namespace

// --- CST ----------------------------------------------------------------------------------------

TfrmCadastroCSTdoIBSCBS::TfrmCadastroCSTdoIBSCBS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroCSTdoIBSCBS"), QStringLiteral("CST do IBS e CBS"))
{
    lista_ = listaFixa(QStringLiteral("IBQ_FIX_CST_IBS_CBS"), QStringLiteral("FIX_CST_IBS_CBS"), fiscal::SqlCadastroCSTIBSCBS(),
                       {{"CD_CST_IBS_CBS", "CST"},
                        {"DS_CST_IBS_CBS", "Descrição do CST do IBS e CBS"},
                        {"IND_GIBSCBS", "ind_gIBSCBS"},
                        {"IND_GIBSCBSMONO", "ind_gIBSCBSMono"},
                        {"IND_GRED", "ind_gRed"},
                        {"IND_GDIF", "ind_gDif"},
                        {"IND_GTRANSFCRED", "ind_gTransfCred"},
                        {"IND_GCREDPRESIBSZFM", "ind_ gCredPresIBSZFM"},
                        {"IND_GAJUSTECOMPET", "ind_gAjusteCompet"},
                        {"IND_REDUTORBC", "ind_RedutorBC"}});
    usaDados(*lista_);
    formulario->addRow(QStringLiteral("CST do IBS e CBS"), leitura(binder, "CD_CST_IBS_CBS", 60));
    formulario->addRow(QStringLiteral("Descrição do CST do IBS e CBS"), leitura(binder, "DS_CST_IBS_CBS", 420));
    binder->setReadOnly(ficha, true);
    cresceParaAFicha();
    resize(std::max(width(), 960), std::max(height(), 420));
    if (dsPadrao)
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { OcultaBotoesEdicao(); });
}

void TfrmCadastroCSTdoIBSCBS::OcultaBotoesEdicao() { ocultaEdicao(); }

void TfrmCadastroCSTdoIBSCBS::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    soNavegacao(dados);
    OcultaBotoesEdicao();
}

void TfrmCadastroCSTdoIBSCBS::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    OcultaBotoesEdicao();
}

// --- classifications ---------------------------------------------------------------------------------

TfrmClassificacaoTributariaIBSCBS::TfrmClassificacaoTributariaIBSCBS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmClassificacaoTributariaIBSCBS"),
                                QStringLiteral("Classificação Tributária do IBS e CBS"))
{
    lista_ = listaFixa(QStringLiteral("IBQ_FIX_CLASS_TRIB_IBS_CBS"), QStringLiteral("FIX_CLASS_TRIB_IBS_CBS"),
                       fiscal::SqlCadastroClassificacaoIBSCBS(),
                       {{"CD_CST_IBS_CBS", "CST"},
                        {"CD_CLASS_TRIB_IBS_CBS", "Código da Classificação"},
                        {"NM_CLASS_TRIB_IBS_CBS", "Nome da Classificação"},
                        {"DS_ARTIGO_LC", "Artigo da Classificação"},
                        {"DS_TIPO_ALIQUOTA", "Tipo de Alíquota"},
                        {"PO_RED_IBS", "% Redução do IBS"},
                        {"PO_RED_CBS", "% Redução do CBS"},
                        {"DT_INI_VIGENCIA", "Início da Vigência"},
                        {"DT_FIN_VIGENCIA", "Final da Vigência"},
                        {"DT_ATUALIZACAO", "Atualização"},
                        {"NO_ANEXO", "Nº Anexo"},
                        {"DS_LINK", "Link da Lei Complementar"},
                        {"IND_GTRIBREGULAR", "ind_gTribRegular"},
                        {"IND_GCREDPRESOPER", "ind_gCredPresOper"},
                        {"IND_GMONOPADRAO", "ind_gMonoPadrao"},
                        {"IND_GMONORETEN", "ind_gMonoReten"},
                        {"IND_GMONORET", "ind_gMonoRet"},
                        {"IND_GMONODIF", "ind_gMonoDif"},
                        {"IND_GESTORNOCRED", "ind_gEstornoCred"},
                        {"INDNFEABI", "indNFeABI"},
                        {"INDNFE", "indNFe"},
                        {"INDNFCE", "indNFCe"},
                        {"INDCTE", "indCTe"},
                        {"INDCTEOS", "indCTeOS"},
                        {"INDBPE", "indBPe"},
                        {"INDBPETA", "indBPeTA"},
                        {"INDBPETM", "indBPeTM"},
                        {"INDNF3E", "indNF3e"},
                        {"INDNFSE", "indNFSe"},
                        {"INDNFSEVIA", "indNFSe Via"},
                        {"INDNFCOM", "indNFCom"},
                        {"INDNFAG", "indNFAg"},
                        {"INDNFGAS", "indNFGas"},
                        {"INDDERE", "indDERE"}});
    for (const char* c : {"PO_RED_IBS", "PO_RED_CBS"})
        lista_->fieldDef(QLatin1String(c)).displayFormat = QStringLiteral("#0.0000");
    for (const char* c : {"DT_INI_VIGENCIA", "DT_FIN_VIGENCIA", "DT_ATUALIZACAO"})
        lista_->fieldDef(QLatin1String(c)).displayFormat = QStringLiteral("dd/mm/yyyy");
    usaDados(*lista_);

    auto* cst = new QHBoxLayout;
    cst->addWidget(leitura(binder, "CD_CST_IBS_CBS", 50));
    cst->addWidget(leitura(binder, "DS_CST_IBS_CBS", 360), 1);
    formulario->addRow(QStringLiteral("CST do IBS e CBS"), cst);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(leitura(binder, "CD_CLASS_TRIB_IBS_CBS", 70));
    codigo->addWidget(leitura(binder, "NM_CLASS_TRIB_IBS_CBS", 420), 1);
    formulario->addRow(QStringLiteral("Código e Nome da Classificação"), codigo);
    auto memo = [this](const char* campo) {
        auto* m = new QPlainTextEdit;
        m->setObjectName(QLatin1String(campo));
        m->setReadOnly(true);
        m->setTabChangesFocus(true);
        m->setFixedHeight(64);
        binder->bind(m, QLatin1String(campo));
        return m;
    };
    formulario->addRow(QStringLiteral("Descrição da Classificação"), memo("DS_CLASS_TRIB_IBS_CBS"));
    formulario->addRow(QStringLiteral("Redação da Lei Complementar"), memo("TX_REDACAO_LC"));
    formulario->addRow(QStringLiteral("Artigo da Classificação"), leitura(binder, "DS_ARTIGO_LC", 300));
    formulario->addRow(QStringLiteral("Tipo de Alíquota"), leitura(binder, "DS_TIPO_ALIQUOTA", 300));
    auto* reducoes = new QHBoxLayout;
    reducoes->addWidget(leitura(binder, "PO_RED_IBS", 90));
    reducoes->addWidget(new QLabel(QStringLiteral("Redução do CBS %")));
    reducoes->addWidget(leitura(binder, "PO_RED_CBS", 90));
    reducoes->addStretch();
    formulario->addRow(QStringLiteral("Redução do IBS %"), reducoes);
    auto* vigencia = new QHBoxLayout;
    vigencia->addWidget(leitura(binder, "DT_INI_VIGENCIA", 100));
    vigencia->addWidget(new QLabel(QStringLiteral("Final da Vigência")));
    vigencia->addWidget(leitura(binder, "DT_FIN_VIGENCIA", 100));
    vigencia->addWidget(new QLabel(QStringLiteral("Atualização")));
    vigencia->addWidget(leitura(binder, "DT_ATUALIZACAO", 100));
    vigencia->addWidget(new QLabel(QStringLiteral("Nº Anexo")));
    vigencia->addWidget(leitura(binder, "NO_ANEXO", 60));
    vigencia->addStretch();
    formulario->addRow(QStringLiteral("Início da Vigência"), vigencia);
    auto* link = new QHBoxLayout;
    link->addWidget(leitura(binder, "DS_LINK", 360), 1);
    btnAbrirLink = shell::forms::botaoNomeado(QStringLiteral("btnAbrirLink"), QStringLiteral("Abrir Link"), ficha);
    link->addWidget(btnAbrirLink);
    formulario->addRow(QStringLiteral("Link da Lei Complementar"), link);
    connect(btnAbrirLink, &QPushButton::clicked, this, [this] { AbrirLink(); });
    // The list is not changed here: every editor locked through the binder.
    binder->setReadOnly(ficha, true);
    cresceParaAFicha();
    if (dsPadrao)
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { OcultaBotoesEdicao(); });
}

void TfrmClassificacaoTributariaIBSCBS::OcultaBotoesEdicao() { ocultaEdicao(); }

bool TfrmClassificacaoTributariaIBSCBS::AbrirLink()
{
    if (!dados || !dados->active() || dados->isEmpty())
        return false;
    const QString endereco = fiscal::EnderecoLeiClassificacao(dados->fieldByName(QStringLiteral("DS_LINK")).asString());
    if (endereco.isEmpty())
        return false;
    return shared::openDesktopUrl(QUrl(endereco));
}

void TfrmClassificacaoTributariaIBSCBS::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    soNavegacao(dados);
    OcultaBotoesEdicao();
}

void TfrmClassificacaoTributariaIBSCBS::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    OcultaBotoesEdicao();
}

// --- rule applications ---------------------------------------------------------------------------------

TfrmTabelaRegrasGrupoIBSeCBS::TfrmTabelaRegrasGrupoIBSeCBS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaRegrasGrupoIBSeCBS"), QStringLiteral("Aplicações das Regras de IBS e CBS"))
{
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_GrupoProdutoIBS_CBS);
        DataSet& ds = DmDezeridi->IBQ_GrupoProdutoIBS_CBS;
        ds.fieldDef(QStringLiteral("ID_REGRA_IBS_CBS")).visible = false;
        for (const char* c : {"PO_ALIQUOTA_IBS_UF", "PO_ALIQUOTA_IBS_MUN", "PO_ALIQUOTA_CBS"})
            ds.fieldDef(QLatin1String(c)).displayFormat = QStringLiteral("##0.0000");
        ds.setGenerator({QStringLiteral("GEN_TAB_REGRA_IBS_CBS_ID"), QStringLiteral("ID_REGRA_IBS_CBS"), 1,
                         DataSet::GeneratorApply::OnNewRecord});
    }
    auto combo = [this](const char* campo, const char* titulo) {
        auto* c = new QComboBox;
        c->setObjectName(QLatin1String(campo));
        c->setMinimumContentsLength(30);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        binder->bind(c, QLatin1String(campo));
        titulo ? this->titulo(campo, QString::fromUtf8(titulo)) : void();
        return c;
    };
    auto editor = [this](const char* campo, const char* titulo, int largura) {
        auto* ed = new QLineEdit;
        ed->setObjectName(QLatin1String(campo));
        ed->setMinimumWidth(largura);
        binder->bind(ed, QLatin1String(campo));
        this->titulo(campo, QString::fromUtf8(titulo));
        return ed;
    };
    auto botao = [this](const char* nome, const char* texto) {
        return shell::forms::botaoNomeado(QLatin1String(nome), QString::fromUtf8(texto), ficha);
    };

    auto* gbProduto = new QGroupBox(QStringLiteral("Características do Produto"));
    auto* fp = new QFormLayout(gbProduto);
    lkGrupo = combo("ID_GRUPO_IBS_CBS", "Grupo de Produtos");
    btnConsultarGrupo = botao("btnConsultarGrupo", "Consultar");
    btnConsultarGrupo->setToolTip(QStringLiteral("Consultar grupo de produtos para IBS e CBS"));
    btnIncluirGrupo = botao("btnIncluirGrupo", "Incluir");
    btnIncluirGrupo->setToolTip(QStringLiteral("Incluir novo grupo de produtos para IBS e CBS"));
    auto* hg = new QHBoxLayout;
    hg->addWidget(lkGrupo, 1);
    hg->addWidget(btnConsultarGrupo);
    hg->addWidget(btnIncluirGrupo);
    fp->addRow(QStringLiteral("Grupo de Produtos para IBS e CBS"), hg);

    auto* gbEmitente = new QGroupBox(QStringLiteral("Características do Emitente"));
    auto* fe = new QFormLayout(gbEmitente);
    lkRegime = combo("ID_REGIME_TRIB_EMIT", "Regime Emitente");
    fe->addRow(QStringLiteral("Regime Tributário"), lkRegime);

    auto* gbOperacao = new QGroupBox(QStringLiteral("Características da Operação"));
    auto* fo = new QFormLayout(gbOperacao);
    edtNaturezas = editor("CD_NAT_OPERACAO", "Naturezas de Operação", 260);
    edtNaturezas->setToolTip(QStringLiteral("Informe o código interno das naturezas de operação separados por ponto-e-vírgula e sem espaços"));
    btnIncluirNatureza = botao("btnIncluirNatureza", "Incluir");
    btnIncluirNatureza->setToolTip(QStringLiteral("Incluir uma nova Natureza de Operação"));
    auto* hn = new QHBoxLayout;
    hn->addWidget(edtNaturezas, 1);
    hn->addWidget(btnIncluirNatureza);
    fo->addRow(QStringLiteral("Naturezas de Operação"), hn);
    auto* datas = new QHBoxLayout;
    QLineEdit* inicio = editor("DT_VALIDADE_INICIAL", "Início da Emissão", 100);
    QLineEdit* fim = editor("DT_VALIDADE_FINAL", "Final da Emissão", 100);
    datas->addWidget(inicio);
    datas->addWidget(new QLabel(QStringLiteral("Final da Emissão")));
    datas->addWidget(fim);
    datas->addStretch();
    fo->addRow(QStringLiteral("Início da Emissão"), datas);

    auto* gbRegra = new QGroupBox(QStringLiteral("Aplicação da Regra"));
    auto* fr = new QFormLayout(gbRegra);
    lkClassificacao = combo("ID_CLASS_TRIB_IBS_CBS", "Classificação");
    lkClassificacao->setMinimumContentsLength(10);
    fr->addRow(QStringLiteral("Classificação Tributária para IBS e CBS"), lkClassificacao);
    auto* hp = new QHBoxLayout;
    edtPrioridade = editor("NO_PRIORIDADE", "Prioridade", 60);
    chkFixarPrioridade = new QCheckBox(QStringLiteral("Fixar prioridade desta regra"));
    chkFixarPrioridade->setObjectName(QStringLiteral("ST_FIXAR_PRIORIDADE"));
    binder->bind(chkFixarPrioridade, QStringLiteral("ST_FIXAR_PRIORIDADE"));
    titulo("ST_FIXAR_PRIORIDADE", QStringLiteral("Prioridade Fixa"));
    hp->addWidget(edtPrioridade);
    hp->addWidget(chkFixarPrioridade);
    hp->addStretch();
    fr->addRow(QStringLiteral("Prioridade desta Regra"), hp);
    edtNomeClassificacao = leitura(nullptr, "edtNomeClassificacao", 420);
    fr->addRow(QStringLiteral("Nome da Classificação"), edtNomeClassificacao);
    auto* hc = new QHBoxLayout;
    edtCST = leitura(nullptr, "edtCST", 50);
    edtDescricaoCST = leitura(nullptr, "edtDescricaoCST", 300);
    hc->addWidget(edtCST);
    hc->addWidget(new QLabel(QStringLiteral("Descrição do CST")));
    hc->addWidget(edtDescricaoCST, 1);
    fr->addRow(QStringLiteral("CST do IBS e CBS"), hc);
    auto* ht = new QHBoxLayout;
    edtTipoAliquota = leitura(nullptr, "edtTipoAliquota", 160);
    edtReducaoIBS = leitura(nullptr, "edtReducaoIBS", 80);
    edtReducaoCBS = leitura(nullptr, "edtReducaoCBS", 80);
    ht->addWidget(edtTipoAliquota);
    ht->addWidget(new QLabel(QStringLiteral("Redução do IBS %")));
    ht->addWidget(edtReducaoIBS);
    ht->addWidget(new QLabel(QStringLiteral("Redução do CBS %")));
    ht->addWidget(edtReducaoCBS);
    ht->addStretch();
    fr->addRow(QStringLiteral("Tipo de Alíquota"), ht);
    auto* ha = new QHBoxLayout;
    ha->addWidget(editor("PO_ALIQUOTA_IBS_UF", "Alíquota IBS UF", 80));
    ha->addWidget(new QLabel(QStringLiteral("Alíquota IBS Mun %")));
    ha->addWidget(editor("PO_ALIQUOTA_IBS_MUN", "Alíquota IBS Mun", 80));
    ha->addWidget(new QLabel(QStringLiteral("Alíquota CBS %")));
    ha->addWidget(editor("PO_ALIQUOTA_CBS", "Alíquota CBS", 80));
    ha->addStretch();
    fr->addRow(QStringLiteral("Alíquota IBS UF %"), ha);

    auto* grade = new QGridLayout;
    grade->addWidget(gbProduto, 0, 0);
    grade->addWidget(gbEmitente, 0, 1);
    grade->addWidget(gbOperacao, 1, 0, 1, 2);
    grade->addWidget(gbRegra, 2, 0, 1, 2);
    formulario->addRow(grade);
    mostraNomesNaGrade();

    connect(btnIncluirGrupo, &QPushButton::clicked, this, [this] { abreTela(QStringLiteral("TfrmGrupoProdutoIBSeCBS")); });
    connect(btnIncluirNatureza, &QPushButton::clicked, this, [this] { abreTela(QStringLiteral("TfrmNaturezaOperacao")); });
    connect(btnConsultarGrupo, &QPushButton::clicked, this, [this] {
        const int grupo = lkGrupo->currentData().toInt();
        if (grupo == 0)
            return;
        if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
            menu->AbreRegistro(QStringLiteral("TfrmGrupoProdutoIBSeCBS"), QStringLiteral("ID_GRUPO_IBS_CBS"), grupo, false);
    });
    connect(lkGrupo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { HabilitaConsultaGrupo(); });
    connect(lkClassificacao, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { MostraClassificacaoTributaria(lkClassificacao->currentData().toInt()); });
    connect(chkFixarPrioridade, &QCheckBox::toggled, this, [this] { HabilitaPrioridade(); });
    if (dsPadrao) {
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { linhaMudou(); });
        connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { linhaMudou(); });
    }
    cresceParaAFicha();
}

void TfrmTabelaRegrasGrupoIBSeCBS::mostraNomesNaGrade()
{
    if (!dados)
        return;
    declaraNomesRegra(*dados);
    // Each name takes the title of its key, in the key's place; the keys
    // leave the grid. The order is set while the dataset is closed.
    for (const NomeNaGrade& n : kNomesRegra) {
        auto& chave = dados->fieldDef(QLatin1String(n.chave));
        dados->fieldDef(QLatin1String(n.campo)).displayLabel = chave.displayLabel;
        chave.visible = false;
    }
    if (dados->active())
        return;
    std::vector<std::pair<QString, QString>> ordem;
    for (const char* c : {"LK_GRUPO_IBS_CBS", "LK_REGIME_TRIB_EMIT", "CD_NAT_OPERACAO", "DT_VALIDADE_INICIAL", "DT_VALIDADE_FINAL",
                          "LK_CLASS_TRIB_IBS_CBS", "PO_ALIQUOTA_IBS_UF", "PO_ALIQUOTA_IBS_MUN", "PO_ALIQUOTA_CBS", "NO_PRIORIDADE",
                          "ST_FIXAR_PRIORIDADE"})
        ordem.emplace_back(QLatin1String(c), dados->fieldDef(QLatin1String(c)).displayLabel);
    dados->showFields(ordem);
}

void TfrmTabelaRegrasGrupoIBSeCBS::ReabreListasRegras()
{
    if (dmLookUp && dados) {
        for (const NomeNaGrade& n : kNomesRegra)
            if (dmLookUp->possui(QLatin1String(n.lista)))
                dmLookUp->Reabre(QLatin1String(n.lista));
        declaraNomesRegra(*dados);
    }
    enche(lkGrupo, fiscal::SqlListaGruposIBSCBS());
    lkGrupo->setItemText(0, QStringLiteral("<TODOS>"));
    enche(lkRegime, fiscal::SqlListaRegimesTributarios());
    lkRegime->setItemText(0, QStringLiteral("<TODOS>"));
    enche(lkClassificacao, fiscal::SqlListaClassificacoesIBSCBS());
}

void TfrmTabelaRegrasGrupoIBSeCBS::HabilitaPrioridade() { edtPrioridade->setEnabled(chkFixarPrioridade->isChecked()); }

void TfrmTabelaRegrasGrupoIBSeCBS::HabilitaConsultaGrupo()
{
    // A real group enables the button only for a user whose rights allow it.
    if (lkGrupo->currentData().toInt() == 0)
        btnConsultarGrupo->setEnabled(false);
    else
        HabilitaBotaoTag(btnConsultarGrupo);
}

void TfrmTabelaRegrasGrupoIBSeCBS::MostraClassificacaoTributaria(int idClassificacao)
{
    const auto c = idClassificacao != 0 ? fiscal::LeClassificacaoIBSCBS(shared::mainConnection().IBTransaction, idClassificacao)
                                        : std::nullopt;
    edtNomeClassificacao->setText(c ? c->nome : QString());
    edtCST->setText(c ? c->cstCodigo : QString());
    edtDescricaoCST->setText(c ? c->cstDescricao : QString());
    edtTipoAliquota->setText(c ? c->tipoAliquota : QString());
    edtReducaoIBS->setText(c ? c->reducaoIBS.toBrazilian(4) : QString());
    edtReducaoCBS->setText(c ? c->reducaoCBS.toBrazilian(4) : QString());
    edtNomeClassificacao->setCursorPosition(0);
}

void TfrmTabelaRegrasGrupoIBSeCBS::linhaMudou()
{
    HabilitaPrioridade();
    MostraClassificacaoTributaria(lkClassificacao->currentData().toInt());
    HabilitaConsultaGrupo();
}

void TfrmTabelaRegrasGrupoIBSeCBS::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    ReabreListasRegras();
    binder->refresh();
    linhaMudou();
}

void TfrmTabelaRegrasGrupoIBSeCBS::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    ReabreListasRegras();
    binder->refresh();
    linhaMudou();
}

namespace commercial::forms {

void installCadastrosIBSCBS()
{
    shell::registerForm(QStringLiteral("TfrmCadastroCSTdoIBSCBS"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroCSTdoIBSCBS(parent); });
    shell::registerForm(QStringLiteral("TfrmClassificacaoTributariaIBSCBS"),
                        [](QWidget* parent) -> QWidget* { return new TfrmClassificacaoTributariaIBSCBS(parent); });
    shell::registerForm(QStringLiteral("TfrmTabelaRegrasGrupoIBSeCBS"),
                        [](QWidget* parent) -> QWidget* { return new TfrmTabelaRegrasGrupoIBSeCBS(parent); });
}

}  // namespace commercial::forms
