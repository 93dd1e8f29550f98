/*
 * Edits the CT-e held in a dataset shared through dmProdutos and takes it through its situations.
 * A field binder carries values between widgets and dataset, so methods commit it before they read
 * columns and refresh it after they write them. Actions that change the stored CT-e mostly go
 * through executa, which saves pending edits, runs the step in a unit of work, reloads the record
 * and redraws through DBEdit2Change. The situation then decides which buttons and fields are
 * usable. A timer reads the transmitter's answers and applies those that change the situation.
 */
#include "exchange/forms/UnConhecimentoTransporteEletronico.h"

#include "data/UnDmProdutos.h"
#include "commercial/UnDespachoImpressao.h"
#include "data/UndmLookUp.h"
#include "exchange/UnAcompanhamentoCTe.h"
#include "exchange/UnCTe.h"
#include "exchange/UnDocumentoCTe.h"
#include "exchange/UnEmissaoCTe.h"
#include "exchange/UnSolicitacaoCTe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "data/forms/ListaLookUpTela.h"
#include "exchange/forms/UnSelecionarNFeCTe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Transaction;

namespace {

QLineEdit* editorCTeTela(QWidget* pai, const char* nome, int largura = 120)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(largura);
    return e;
}

// The width comes from the character count and not from the longest entry, so one long name in the
// list cannot widen the whole form.
QComboBox* listaCTeTela(QWidget* pai, const char* nome, int caracteres = 30)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(caracteres);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// The object name matters to behaviour: HabilitarEdicaoCTe exempts buttons by name, so a button
// renamed here must be renamed in that list too.
QPushButton* botaoCTeTela(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Amounts and weights as the screen shows them: "1.234,56".
QString moedaCTeTela(const Decimal& v) { return v.toBrazilian(2, true); }

// Serves the reading queries, and stands in for the dataset's transaction where the dataset has
// none of its own.
Transaction& transacaoCTeTela() { return shared::mainConnection().IBTransaction; }

}  // namespace

// Builds the three pages and the bottom panel, then binds the editors, then connects the signals.
// The lambdas capture widget pointers by value, so each connection must come after the widgets it
// uses have been created.
TfrmConhecimentoTransporteEletronico::TfrmConhecimentoTransporteEletronico(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmConhecimentoTransporteEletronico"));
    setWindowTitle(QStringLiteral("Conhecimentos de Transporte Eletrônicos - CT-e"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* vf = new QVBoxLayout(ficha);
    pcAbas = new QTabWidget(ficha);
    pcAbas->setObjectName(QStringLiteral("pcAbas"));
    vf->addWidget(pcAbas, 1);
    // Puts the label in column c and the editor in c + 1, so one field takes two grid columns;
    // with colunas 3 an editor at column 0 covers columns 1 to 3. The label takes its parent from
    // the editor, which therefore has to be created with one.
    auto poe = [](QGridLayout* g, const QString& rotulo, QWidget* editor, int l, int c, int colunas = 1) {
        auto* lbl = new QLabel(rotulo, editor->parentWidget());
        lbl->setBuddy(editor);
        g->addWidget(lbl, l, c);
        g->addWidget(editor, l, c + 1, 1, colunas);
    };
    // Moves the editor and its buttons into one container widget, so the grid sees a single cell.
    // The container is what goes to poe, and this makes it the label's buddy until the caller
    // corrects that.
    auto linhaBotoes = [](QWidget* pai, QWidget* principal, std::initializer_list<QPushButton*> botoes) {
        auto* w = new QWidget(pai);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        principal->setParent(w);
        h->addWidget(principal, 1);
        for (QPushButton* b : botoes) {
            b->setParent(w);
            h->addWidget(b);
        }
        return w;
    };

    // 1.Dados Gerais
    auto* geral = new QWidget;
    geral->setObjectName(QStringLiteral("TabSheetDados"));
    auto* g = new QGridLayout(geral);
    lkEmitente = listaCTeTela(geral, "lkEmitente");
    auto* pesqEmitente = botaoCTeTela(geral, QStringLiteral("Pesquisar"), "btnPesquisarEmitente");
    auto* inclEmitente = botaoCTeTela(geral, QStringLiteral("Incluir"), "btnIncluirEmitente");
    auto* consEmitente = botaoCTeTela(geral, QStringLiteral("Consultar"), "btnConsultarEmitente");
    auto* emitente = linhaBotoes(geral, lkEmitente, {pesqEmitente, inclEmitente, consEmitente});
    poe(g, QStringLiteral("&Emitente"), emitente, 0, 0, 3);
    // The container from linhaBotoes does not take keyboard focus by default, so the label's
    // shortcut is pointed at the list itself. The cast holds because poe has just put a QLabel in
    // that cell.
    static_cast<QLabel*>(g->itemAtPosition(0, 0)->widget())->setBuddy(lkEmitente);
    edEmissao = editorCTeTela(geral, "edEmissao");
    poe(g, QStringLiteral("E&missão"), edEmissao, 1, 0);
    edSerie = editorCTeTela(geral, "edSerie", 50);
    edNumero = editorCTeTela(geral, "edNumero");
    auto* serieNumero = new QWidget(geral);
    {
        auto* h = new QHBoxLayout(serieNumero);
        h->setContentsMargins(0, 0, 0, 0);
        edSerie->setParent(serieNumero);
        edNumero->setParent(serieNumero);
        h->addWidget(edSerie);
        h->addWidget(new QLabel(QStringLiteral("Nº Doc"), serieNumero));
        h->addWidget(edNumero, 1);
    }
    poe(g, QStringLiteral("Série"), serieNumero, 1, 2);
    lkRemetente = listaCTeTela(geral, "lkRemetente");
    auto* pesqRemetente = botaoCTeTela(geral, QStringLiteral("Pesquisar"), "btnPesquisarRemetente");
    auto* inclRemetente = botaoCTeTela(geral, QStringLiteral("Incluir"), "btnIncluirRemetente");
    auto* consRemetente = botaoCTeTela(geral, QStringLiteral("Consultar"), "btnConsultarRemetente");
    poe(g, QStringLiteral("&Remetente"), linhaBotoes(geral, lkRemetente, {pesqRemetente, inclRemetente, consRemetente}), 2, 0, 3);
    static_cast<QLabel*>(g->itemAtPosition(2, 0)->widget())->setBuddy(lkRemetente);
    lkDestinatario = listaCTeTela(geral, "lkDestinatario");
    auto* pesqDestinatario = botaoCTeTela(geral, QStringLiteral("Pesquisar"), "btnPesquisarDestinatario");
    auto* inclDestinatario = botaoCTeTela(geral, QStringLiteral("Incluir"), "btnIncluirDestinatario");
    auto* consDestinatario = botaoCTeTela(geral, QStringLiteral("Consultar"), "btnConsultarDestinatario");
    poe(g, QStringLiteral("&Destinatario"), linhaBotoes(geral, lkDestinatario, {pesqDestinatario, inclDestinatario, consDestinatario}), 3,
        0, 3);
    static_cast<QLabel*>(g->itemAtPosition(3, 0)->widget())->setBuddy(lkDestinatario);
    lkCodigoNaturezaOperacao = listaCTeTela(geral, "lkCodigoNaturezaOperacao", 6);
    lkNaturezaOperacao = listaCTeTela(geral, "lkNaturezaOperacao");
    auto* pesqNatureza = botaoCTeTela(geral, QStringLiteral("Pesquisar"), "btnPesquisarNaturezaOperacao");
    auto* inclNatureza = botaoCTeTela(geral, QStringLiteral("Incluir"), "BtnIncluirNaturezaOperacao");
    auto* consNatureza = botaoCTeTela(geral, QStringLiteral("Consultar"), "btnConsultarNaturezaOperacao");
    {
        auto* w = linhaBotoes(geral, lkNaturezaOperacao, {pesqNatureza, inclNatureza, consNatureza});
        lkCodigoNaturezaOperacao->setParent(w);
        // linhaBotoes has already placed the name list and the buttons; index 0 puts the code list
        // to the left of them. The cast relies on linhaBotoes giving its container a QHBoxLayout.
        static_cast<QHBoxLayout*>(w->layout())->insertWidget(0, lkCodigoNaturezaOperacao);
        poe(g, QStringLiteral("&Natureza de Operação"), w, 4, 0, 3);
        static_cast<QLabel*>(g->itemAtPosition(4, 0)->widget())->setBuddy(lkCodigoNaturezaOperacao);
    }
    auto* valores = new QGroupBox(QStringLiteral("Valor dos Serviços"), geral);
    auto* gv = new QGridLayout(valores);
    edValorPrestacao = editorCTeTela(valores, "edValorPrestacao");
    dbePesoBruto = editorCTeTela(valores, "dbePesoBruto");
    mskValorFreteDest = new QLabel(valores);
    mskValorFreteDest->setObjectName(QStringLiteral("mskValorFreteDest"));
    mskValorFreteSugerido = new QLabel(valores);
    mskValorFreteSugerido->setObjectName(QStringLiteral("mskValorFreteSugerido"));
    poe(gv, QStringLiteral("Va&lor da Prestação do Serviço"), edValorPrestacao, 0, 0);
    poe(gv, QStringLiteral("Peso Bruto Total (KG)"), dbePesoBruto, 0, 2);
    gv->addWidget(new QLabel(QStringLiteral("Valor do Frete (R$/Ton)"), valores), 1, 0);
    gv->addWidget(mskValorFreteDest, 1, 1);
    gv->addWidget(new QLabel(QStringLiteral("Valor do Frete Sugerido"), valores), 1, 2);
    gv->addWidget(mskValorFreteSugerido, 1, 3);
    btnCalcularValorFrete = botaoCTeTela(valores, QStringLiteral("Calcular o &Valor do Frete"), "btnCalcularValorFrete");
    btnConsultarMovimentoFinanceiro = botaoCTeTela(valores, QStringLiteral("Consultar Movimento &Financeiro"), "btnConsultarMovimentoFinanceiro");
    gv->addWidget(btnCalcularValorFrete, 2, 1);
    gv->addWidget(btnConsultarMovimentoFinanceiro, 2, 3);
    // Kept off the screen: the boletos of a linked NF-e are printed from its
    // own operation.
    btnImprimirBoleto = botaoCTeTela(valores, QStringLiteral("Boletos"), "btnImprimirBoleto");
    btnImprimirBoleto->setVisible(false);
    gv->addWidget(btnImprimirBoleto, 3, 3);
    gv->setColumnStretch(1, 1);
    gv->setColumnStretch(3, 1);
    g->addWidget(valores, 5, 0, 1, 4);
    g->setRowStretch(6, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    pcAbas->addTab(geral, QStringLiteral("1.Dados Gerais"));

    // 2. NF-e Vinculadas
    auto* nfe = new QWidget;
    nfe->setObjectName(QStringLiteral("TabSheet3"));
    auto* vn = new QVBoxLayout(nfe);
    // The seven columns must keep the order of the texts that mostraNFe writes, and columns 0 and
    // 1 also carry the ids that the buttons below the grid read.
    gridNFe = new QTableWidget(0, 7, nfe);
    gridNFe->setObjectName(QStringLiteral("gridNFe"));
    gridNFe->setHorizontalHeaderLabels({QStringLiteral("Emissão"), QStringLiteral("Série"), QStringLiteral("Nº Doc"),
                                        QStringLiteral("Cidade do Descarregamento"), QStringLiteral("UF"), QStringLiteral("Peso Bruto (KG)"),
                                        QStringLiteral("Valor da NF-e")});
    gridNFe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridNFe->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridNFe->setSelectionMode(QAbstractItemView::SingleSelection);
    gridNFe->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    vn->addWidget(new QLabel(QStringLiteral("NF-e Vinculadas ao CT-e"), nfe));
    vn->addWidget(gridNFe, 1);
    auto* bn = new QHBoxLayout;
    btnIncluirNFe = botaoCTeTela(nfe, QStringLiteral("&Incluir NF-e"), "btnIncluirNFe");
    btnExcluirNFe = botaoCTeTela(nfe, QStringLiteral("E&xcluir NF-e"), "btnExcluirNFe");
    btnConsultarDocNFe = botaoCTeTela(nfe, QStringLiteral("C&onsultar NF-e"), "btnConsultarDocNFe");
    for (QPushButton* b : {btnIncluirNFe, btnExcluirNFe, btnConsultarDocNFe})
        bn->addWidget(b);
    bn->addStretch(1);
    vn->addLayout(bn);
    auto* resumo = new QGroupBox(QStringLiteral("Resumo do CT-e"), nfe);
    auto* hr = new QHBoxLayout(resumo);
    lblResumo = new QLabel(resumo);
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    hr->addWidget(lblResumo);
    vn->addWidget(resumo);
    auto* rota = new QGroupBox(QStringLiteral("Detalhes da Rota"), nfe);
    auto* gr = new QGridLayout(rota);
    lblCidadeInicial = new QLabel(rota);
    lblCidadeInicial->setObjectName(QStringLiteral("dbeCidadeInicial"));
    lkCidadeFinal = listaCTeTela(rota, "lkCidadeFinal");
    gr->addWidget(new QLabel(QStringLiteral("Cidade Inicial"), rota), 0, 0);
    gr->addWidget(lblCidadeInicial, 0, 1);
    poe(gr, QStringLiteral("Cidade &Final"), lkCidadeFinal, 1, 0);
    gr->setColumnStretch(1, 1);
    vn->addWidget(rota);
    pcAbas->addTab(nfe, QStringLiteral("2. NF-e Vinculadas"));

    // 3. Controle
    auto* controle = new QWidget;
    controle->setObjectName(QStringLiteral("TabSheet5"));
    auto* gc = new QGridLayout(controle);
    // Pairs a column name with its label. The name is also the key looked up in the answers of
    // RetornoCTe, so a name that is not in that map leaves its field empty without an error.
    struct CampoRetorno {
        const char* coluna;
        const char* rotulo;
    };
    struct GrupoRetorno {
        const char* titulo;
        std::vector<CampoRetorno> campos;
    };
    // The issuing row's answers grouped by the transmitter's file each
    // comes from.
    const GrupoRetorno grupos[] = {
        {"Remessa da Solicitação",
         {{"NO_COD_NUMERICO_CTE", "Código Numérico"}, {"CD_CHAVE_ACESSO_CTE", "Chave de Acesso"},
          {"NO_DIGITO_VERIFIC_CTE", "Dígito Verificador"}}},
        {"Parâmetros Gerais", {{"DS_FORMA", "Forma de Emissão"}, {"DS_AMBIENTE", "Ambiente"}}},
        {"Lote de Processamento ( Arquivo num-lot )", {{"NO_LOTE_CTE", "Lote"}, {"CD_ST_LOTE_CTE", "Situação do Lote"}}},
        {"Retorno da Solicitação ( Arquivo rec )",
         {{"NO_RECIBO_CTE", "Nº do Recibo"}, {"DH_RECEBTO_CTE", "Recebimento"}, {"CD_ST_RECEBTO_CTE", "Situação do Recebimento"}}},
        {"Autorização do CT-e ( Arquivo pro-rec )",
         {{"NO_PROTOCOLO_CTE", "Protocolo de Autorização"}, {"DH_PROCESSA_CTE", "Processamento"},
          {"CD_ST_CTE", "Situação da Autorização"}}},
        {"Cancelamento do CT-e ( Arquivo -eve )",
         {{"NO_PROTOCOLO_CAN_CTE", "Protocolo de Cancelamento"}, {"DH_PROCESSA_CAN_CTE", "Data do Cancelamento"},
          {"CD_ST_CAN_CTE", "Situação do Cancelamento"}}},
    };
    btnCopiarChaveAcesso = botaoCTeTela(controle, QStringLiteral("Copiar Chave"), "btnCopiarChaveAcesso");
    int ng = 0;
    for (const GrupoRetorno& grupo : grupos) {
        auto* caixa = new QGroupBox(QString::fromUtf8(grupo.titulo), controle);
        auto* gg = new QGridLayout(caixa);
        int n = 0;
        for (const CampoRetorno& c : grupo.campos) {
            auto* e = editorCTeTela(caixa, c.coluna);
            e->setReadOnly(true);
            // The stored key ("CTe" and its 44 digits) read whole.
            if (qstrcmp(c.coluna, "CD_CHAVE_ACESSO_CTE") == 0)
                e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(47, QLatin1Char('8'))) + 16);
            // Keeping the editors under their column names lets mostraRetorno fill them all in one
            // loop, so a new answer needs only a new entry in the table above.
            camposRetorno.insert(QString::fromLatin1(c.coluna), e);
            poe(gg, QString::fromUtf8(c.rotulo), e, n, 0);
            ++n;
        }
        // The access key is the second field of the first group, which is row 1; the copy button
        // goes beside it. Reordering that group means changing this row as well.
        if (ng == 0)
            gg->addWidget(btnCopiarChaveAcesso, 1, 2);
        gg->setColumnStretch(1, 1);
        // Two groups per row: group 0 lands at (0, 0), group 1 at (0, 1) and group 5 at (2, 1).
        gc->addWidget(caixa, ng / 2, ng % 2);
        ++ng;
    }
    btnCancelarCTE = botaoCTeTela(controle, QStringLiteral("Ca&ncelar CT-e"), "btnCancelarCTE");
    btnConsultarSituacao = botaoCTeTela(controle, QStringLiteral("Consultar &Situação"), "btnConsultarSituacao");
    auto* bc = new QHBoxLayout;
    for (QPushButton* b : {btnCancelarCTE, btnConsultarSituacao})
        bc->addWidget(b);
    bc->addStretch(1);
    // The first row below the groups, rounded up: six groups fill rows 0 to 2, and (6 + 1) / 2
    // gives 3. Five groups would also give 3, since the last row would be half full.
    gc->addLayout(bc, (ng + 1) / 2, 0, 1, 2);
    gc->setRowStretch((ng + 1) / 2 + 1, 1);
    gc->setColumnStretch(0, 1);
    gc->setColumnStretch(1, 1);
    pcAbas->addTab(controle, QStringLiteral("3. Controle"));

    // Bottom panel.
    auto* painel = new QHBoxLayout;
    painel->addWidget(new QLabel(QStringLiteral("Situação:"), ficha));
    lblSituacaoCTe = new QLabel(ficha);
    lblSituacaoCTe->setObjectName(QStringLiteral("lblSituacaoCTe"));
    QFont negrito = lblSituacaoCTe->font();
    negrito.setBold(true);
    lblSituacaoCTe->setFont(negrito);
    lblSituacaoCTe->setMinimumWidth(160);
    painel->addWidget(lblSituacaoCTe);
    painel->addStretch(1);
    btnCalcular = botaoCTeTela(ficha, QStringLiteral("&Calcular CT-e"), "btnCalcular");
    btnAbrir = botaoCTeTela(ficha, QStringLiteral("A&brir"), "btnAbrir");
    btnImprimir = botaoCTeTela(ficha, QStringLiteral("Im&primir"), "btnImprimir");
    for (QPushButton* b : {btnCalcular, btnAbrir, btnImprimir})
        painel->addWidget(b);
    vf->addLayout(painel);

    binder_->bind(lkEmitente, QStringLiteral("ID_EMPRESA_CTE"));
    binder_->bind(edEmissao, QStringLiteral("DT_EMISSAO_CTE"));
    binder_->bind(edSerie, QStringLiteral("DS_SERIE_CTE"));
    binder_->bind(edNumero, QStringLiteral("NO_DOC_CTE"));
    binder_->bind(lkRemetente, QStringLiteral("ID_REMETENTE_CTE"));
    binder_->bind(lkDestinatario, QStringLiteral("ID_DESTINATARIO_CTE"));
    // This list and the next one write the same column, so they must agree whenever the binder
    // commits. acompanha, further down, copies a choice made in one to the other before anything
    // is committed.
    binder_->bind(lkCodigoNaturezaOperacao, QStringLiteral("ID_NAT_OPERACAO_CTE"));
    binder_->bind(lkNaturezaOperacao, QStringLiteral("ID_NAT_OPERACAO_CTE"));
    binder_->bind(edValorPrestacao, QStringLiteral("VL_TOTAL_PREST"));
    binder_->bind(dbePesoBruto, QStringLiteral("VL_TOTAL_PESO_BRUT"));
    binder_->bind(lkCidadeFinal, QStringLiteral("ID_CIDADE_FINAL_CTE"));
    // Click focus lets Tab skip these fields while a mouse click can still select their text for
    // copying.
    for (QLineEdit* e : {edSerie, edNumero, dbePesoBruto}) {
        binder_->setReadOnly(e, true);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    // The widgets HabilitarEdicaoCTe locks and unlocks with the situation. Series, number and
    // gross weight are left out on purpose: in this list they would become editable as soon as a
    // CT-e is open.
    editaveis_ = {lkEmitente, edEmissao, lkRemetente, lkDestinatario, lkCodigoNaturezaOperacao, lkNaturezaOperacao, edValorPrestacao,
                  lkCidadeFinal};
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    DBGrid1->setObjectName(QStringLiteral("TabSheet2"));

    // The type by code and by name show the same choice; a chosen type
    // brings its service, taker role and product.
    auto acompanha = [this](QComboBox* de, QComboBox* para) {
        // The activated signal comes only from a choice by the user, so filling or refreshing the
        // lists does not start this. It also means the setCurrentIndex below cannot call back into
        // the other list's handler.
        connect(de, &QComboBox::activated, para, [this, de, para](int) {
            {
                const QSignalBlocker bloqueio(para);
                // findData gives -1 when the other list lacks the value, and the first entry is
                // then selected.
                para->setCurrentIndex(std::max(0, para->findData(de->currentData())));
            }
            shell::runGuarded([&] { carregaDadosNatureza(); });
        });
    };
    acompanha(lkCodigoNaturezaOperacao, lkNaturezaOperacao);
    acompanha(lkNaturezaOperacao, lkCodigoNaturezaOperacao);
    connect(lkDestinatario, &QComboBox::activated, this, [this](int) { shell::runGuarded([&] { aplicaNaturezaDestinatario(); }); });

    // Connects a button to a method without arguments, run through runGuarded so that the click
    // handlers share one way of handling exceptions. The methods can therefore throw to stop an
    // action halfway.
    auto guarda = [this](QPushButton* b, void (TfrmConhecimentoTransporteEletronico::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { shell::runGuarded([&] { (this->*acao)(); }); });
    };
    guarda(btnCalcularValorFrete, &TfrmConhecimentoTransporteEletronico::btnCalcularValorFreteClick);
    guarda(btnConsultarMovimentoFinanceiro, &TfrmConhecimentoTransporteEletronico::AbrirFinanceiroCTe);
    guarda(btnIncluirNFe, &TfrmConhecimentoTransporteEletronico::btnIncluirNFeClick);
    guarda(btnExcluirNFe, &TfrmConhecimentoTransporteEletronico::ExcluirNFeVinculada);
    guarda(btnConsultarDocNFe, &TfrmConhecimentoTransporteEletronico::ConsultarOperacaoNFe);
    guarda(btnCancelarCTE, &TfrmConhecimentoTransporteEletronico::CancelarCTe);
    guarda(btnConsultarSituacao, &TfrmConhecimentoTransporteEletronico::ConsultarSituacaoCTe);
    guarda(btnCalcular, &TfrmConhecimentoTransporteEletronico::btnCalcularClick);
    guarda(btnAbrir, &TfrmConhecimentoTransporteEletronico::btnAbrirClick);
    guarda(btnImprimir, &TfrmConhecimentoTransporteEletronico::btnImprimirClick);
    // The stored key has "CTe" in front of its 44 digits; mid(3) drops the prefix so that only the
    // digits reach the clipboard. An empty field copies an empty text.
    connect(btnCopiarChaveAcesso, &QPushButton::clicked, this,
            [this] { shared::copyToClipboard(camposRetorno.value(QStringLiteral("CD_CHAVE_ACESSO_CTE"))->text().mid(3)); });
    connect(pesqEmitente, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { escolhePessoa("ID_EMPRESA_CTE", QStringLiteral("E"), lkEmitente); }); });
    connect(pesqRemetente, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { escolhePessoa("ID_REMETENTE_CTE", QStringLiteral("RDE"), lkRemetente); }); });
    connect(pesqDestinatario, &QPushButton::clicked, this, [this] {
        shell::runGuarded([&] {
            escolhePessoa("ID_DESTINATARIO_CTE", QStringLiteral("RDD"), lkDestinatario);
            aplicaNaturezaDestinatario();
        });
    });
    connect(pesqNatureza, &QPushButton::clicked, this, [this] {
        shell::runGuarded([&] {
            // No choice gives an id that is not positive, and the record is then left untouched,
            // without even entering edit state.
            const int id = SelecionaNaturezaOperacao();
            DataSet* ds = NomeDataSet;
            if (id <= 0 || !ds || !ds->active())
                return;
            // Commits what is typed in the other editors first, because carregaDadosNatureza ends
            // with a refresh that shows the dataset's values again.
            binder_->commitAll();
            if (ds->state() == DataSetState::Browse)
                ds->edit();
            platform::db::poe(*ds, "ID_NAT_OPERACAO_CTE", id);
            carregaDadosNatureza();
        });
    });
    // Opens the register at the record a column points to. The text arguments are captured as bare
    // pointers, which is sound only because the callers pass string literals. With no record, an
    // id of 0 or another kind of main window, the click does nothing.
    auto consulta = [this](QPushButton* b, const char* classe, const char* chave, const char* campo) {
        connect(b, &QPushButton::clicked, this, [this, classe, chave, campo] {
            shell::runGuarded([&] {
                const int id = NomeDataSet && NomeDataSet->active() ? platform::db::inteiro(*NomeDataSet, campo) : 0;
                if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()); mw && id != 0)
                    mw->AbreRegistro(QLatin1String(classe), QLatin1String(chave), id, false);
            });
        });
    };
    consulta(consEmitente, "TfrmCadastroPessoas", "id_pessoa", "ID_EMPRESA_CTE");
    consulta(consRemetente, "TfrmCadastroPessoas", "id_pessoa", "ID_REMETENTE_CTE");
    consulta(consDestinatario, "TfrmCadastroPessoas", "id_pessoa", "ID_DESTINATARIO_CTE");
    consulta(consNatureza, "TfrmNaturezaOperacao", "id_nat_operacao", "ID_NAT_OPERACAO_CTE");
    // Checks that the form class is registered before opening it, so a program built without that
    // screen shows a notice instead of failing.
    auto inclui = [this](QPushButton* b, const char* classe) {
        connect(b, &QPushButton::clicked, this, [this, classe] {
            shell::runGuarded([&] {
                if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()); mw && shell::formFactory(QLatin1String(classe)))
                    mw->AbreTelaRegistrada(QLatin1String(classe));
                else
                    shell::forms::AvisaRotinaIndisponivel();
            });
        });
    };
    for (QPushButton* b : {inclEmitente, inclRemetente, inclDestinatario})
        inclui(b, "TfrmCadastroPessoas");
    inclui(inclNatureza, "TfrmNaturezaOperacao");
    guarda(btnImprimirBoleto, &TfrmConhecimentoTransporteEletronico::btnImprimirBoletoClick);
    // Notices with a column number of 0 or more are skipped: a redraw queries the linked NF-e and
    // the answers again, which is too much work for a change to one field.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            shell::runGuarded([&] { DBEdit2Change(); });
    });

    // The status follows the answers whatever page is shown.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One second. The timer runs from construction on, and Timer1Timer itself decides whether
    // there is anything to do.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { shell::runGuarded([&] { Timer1Timer(); }); });
    Timer1->start();
    commercial::setTelaCTe(this);
    resize(1000, 600);
}

// Withdraws the pointer the constructor handed over, so the printing code is not left holding a
// destroyed form.
TfrmConhecimentoTransporteEletronico::~TfrmConhecimentoTransporteEletronico() { commercial::setTelaCTe(nullptr); }

void TfrmConhecimentoTransporteEletronico::FormShow()
{
    // Comes before the base class's FormShow, as does the search text below, so that the base
    // already finds the dataset and the record to look for.
    if (dmProdutos)
        NomeDataSet = &dmProdutos->IBQ_MOV_CTE;
    // What the commercial operation form asks for: a record, or a new CT-e.
    if (const QVariant pedido = property("ProcuraRegistro"); pedido.isValid())
        ProcuraRegistro = pedido.toString();
    carregaListas();
    TfrmCadastroPadrao::FormShow();
    // Without access the form stops here, before any record is drawn or a new one is prepared.
    if (!permissaoAcesso())
        return;
    binder_->refresh();
    DBEdit2Change();
    // A new CT-e asked by the operation form is filled once the window is
    // the active one, so the toolbar saves it.
    if (property("novoRegistro").isValid())
        QTimer::singleShot(0, this, [this] { shell::runGuarded([&] { aplicaPropriedadesAbertura(); }); });
}

// Creates the CT-e the operation form asked for. The property novoRegistro maps column names to
// values, and idNfComercio, when positive, names the NF-e to link to the new record.
void TfrmConhecimentoTransporteEletronico::aplicaPropriedadesAbertura()
{
    const QVariantMap novo = property("novoRegistro").toMap();
    if (novo.isEmpty() || abertura_)
        return;
    // Set before the work starts, so the same request is handled once only: showing the form
    // again, or an error further down, does not insert a second CT-e.
    abertura_ = true;
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active())
        return;
    if (ds->state() != DataSetState::Insert)
        ds->insert();
    for (auto it = novo.cbegin(); it != novo.cend(); ++it)
        ds->setFieldValue(it.key(), it.value());
    // Runs after the loop because it reads the recipient from the columns the loop has just
    // filled.
    aplicaNaturezaDestinatario();
    // executa saves through salvaPendente, which calls the save button only for a dataset in edit
    // state; this makes sure the new record gets saved and has an id.
    if (!platform::db::editando(*ds))
        ds->edit();
    // A property that was never set reads as 0, and the link is then skipped while the freight is
    // still calculated. Link and calculation share one unit of work, and the link goes first.
    const int nf = property("idNfComercio").toInt();
    executa([nf](Transaction& tr, int id) {
        if (nf > 0)
            exchange::VincularNFeCTe(tr, id, {nf});
        exchange::CalcularValorFreteCTe(tr, id);
    });
}

void TfrmConhecimentoTransporteEletronico::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    if (isVisible() && permissaoAcesso()) {
        // People or operation types may have been added in other screens meanwhile. Refilling the
        // lists disturbs their selection, so the binder's refresh has to follow to select the
        // record's values again.
        carregaListas();
        binder_->refresh();
    }
}

bool TfrmConhecimentoTransporteEletronico::FormKeyPress(QKeyEvent* e)
{
    if (TfrmCadastroPadrao::FormKeyPress(e))
        return true;
    // Alt+1 to Alt+3 show the record's pages.
    if (e->modifiers() == Qt::AltModifier && e->key() >= Qt::Key_1 && e->key() <= Qt::Key_3) {
        // Alt+1 gives index 0 and Alt+3 gives index 2. The modifiers are compared for equality, so
        // Alt+Shift+1 is not taken, nor is a keypad digit, which carries a modifier of its own.
        pcAbas->setCurrentIndex(e->key() - Qt::Key_1);
        return true;
    }
    return false;
}

void TfrmConhecimentoTransporteEletronico::carregaListas()
{
    data::forms::encheListaLookUp(lkEmitente, QStringLiteral("IBQ_EmitenteCte"));
    data::forms::encheListaLookUp(lkRemetente, QStringLiteral("IBQ_Pessoas"), QString(), QStringLiteral("nm_pesquisa"));
    data::forms::encheListaLookUp(lkDestinatario, QStringLiteral("IBQ_Pessoas"), QString(), QStringLiteral("nm_pesquisa"));
    data::forms::encheListaLookUp(lkCodigoNaturezaOperacao, QStringLiteral("IBQ_NaturezaOperacaoCodigoCTe"), QString(), QStringLiteral("cd_interno"));
    data::forms::encheListaLookUp(lkNaturezaOperacao, QStringLiteral("IBQ_NaturezaOperacaoCTe"));
    // The situations' names the grid shows.
    if (dmLookUp && dmLookUp->possui(QStringLiteral("IBQ_SituacaoCTe")))
        dmLookUp->Reabre(QStringLiteral("IBQ_SituacaoCTe"));
}

// Returns 0 for a missing, closed or empty dataset and for a row still being inserted. Callers
// take 0 as "no stored CT-e" and do nothing, so the actions never run on an unsaved row.
int TfrmConhecimentoTransporteEletronico::idAtual() const
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || ds->isEmpty() || ds->state() == DataSetState::Insert)
        return 0;
    return platform::db::inteiro(*ds, "ID_CTE");
}

// Unlike idAtual, this also answers for a row being inserted, with whatever its situation column
// holds; an empty column reads like no situation.
int TfrmConhecimentoTransporteEletronico::situacaoAtual() const
{
    DataSet* ds = NomeDataSet;
    return ds && ds->active() && !ds->isEmpty() ? platform::db::inteiro(*ds, "ID_ST_CTE") : 0;
}

// Saves by way of the main window's save button, so the usual saving path applies here too. The id
// is read only afterwards: a new record has none before the save, and if it is still being
// inserted the result is 0 and the caller stops.
int TfrmConhecimentoTransporteEletronico::salvaPendente()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active())
        return 0;
    binder_->commitAll();
    if (platform::db::editando(*ds))
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvarClick();
    return idAtual();
}

// The common path of the actions that change a CT-e: save, run the step, commit, reload, redraw.
// The step gets the transaction and the record's id and must not commit by itself. If nothing
// could be saved or selected, the step is never called.
void TfrmConhecimentoTransporteEletronico::executa(const std::function<void(Transaction&, int)>& passo)
{
    const int id = salvaPendente();
    if (id == 0)
        return;
    DataSet* ds = NomeDataSet;
    // Uses the dataset's own transaction when it has one, so the reload below reads through the
    // same transaction the step wrote with.
    Transaction& tr = ds->transaction() ? *ds->transaction() : transacaoCTeTela();
    try {
        // Declared inside the try block, so on an exception the unit is destroyed before the
        // handler runs, and the handler's reload comes after that.
        platform::db::UnitOfWork unidade(tr, {ds});
        passo(tr, id);
        unidade.commit();
    } catch (...) {
        // The step may have failed halfway, so record and screen are brought back to what is
        // stored. The exception then goes on, because callers such as btnCalcularClick react to
        // its type.
        ds->refreshRecord();
        DBEdit2Change();
        throw;
    }
    ds->refreshRecord();
    binder_->refresh();
    DBEdit2Change();
}

// Redraws everything that depends on the record. The three mostra and pc_ steps for a stored
// record rely on the id checked here, so call this method instead of calling them one by one.
void TfrmConhecimentoTransporteEletronico::DBEdit2Change()
{
    const int id = idAtual();
    DataSet* ds = NomeDataSet;
    if (id == 0 || !ds) {
        setWindowTitle(QStringLiteral("Conhecimentos de Transporte Eletrônicos - CT-e"));
        // A row being inserted is shown as open, which unlocks the editors; with no row at all the
        // situation is 0 and its label goes blank.
        pc_MostrarSituacaoCTe(ds && ds->active() && ds->state() == DataSetState::Insert ? exchange::CTeAberto : 0);
        gridNFe->setRowCount(0);
        return;
    }
    mostraNFe();
    mostraRetorno();
    pc_MostrarSituacaoCTe(situacaoAtual());
    pc_MostrarValorFrete();
    setWindowTitle(QStringLiteral("Conhecimentos de Transporte Eletrônicos - CT-e - Série: ") + platform::db::txt(*ds, "DS_SERIE_CTE").trimmed()
                   + QStringLiteral(" - Nº Doc: ") + platform::db::txt(*ds, "NO_DOC_CTE").trimmed());
}

void TfrmConhecimentoTransporteEletronico::mostraNFe()
{
    const int id = idAtual();
    Transaction& tr = transacaoCTeTela();
    gridNFe->setRowCount(0);
    for (const exchange::NFeVinculadaCTe& n : exchange::NFeVinculadasCTe(tr, id)) {
        const int l = gridNFe->rowCount();
        gridNFe->insertRow(l);
        const QStringList textos{n.emissao.toString(QStringLiteral("dd/MM/yyyy")), n.serie, QString::number(n.numero), n.cidade, n.uf,
                                 moedaCTeTela(n.pesoBruto), moedaCTeTela(n.valor)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            // Column 0 carries the id of the link, which ExcluirNFeVinculada reads; the other
            // columns carry the id of the operation, read from column 1 for consulting it and for
            // its boletos.
            item->setData(Qt::UserRole, c == 0 ? QVariant(n.idCteNfe) : QVariant(n.idNfComercio));
            gridNFe->setItem(l, c, item);
        }
    }
    // The dereference is sound because DBEdit2Change calls this method only after finding a stored
    // record, which needs a dataset.
    DataSet& ds = *NomeDataSet;
    // The first arg call replaces %1 with the count, and the second fills %2 to %4 in one go, so a
    // formatted amount is never searched for further place marks.
    lblResumo->setText(QStringLiteral("Qtde NF-e: %1    Peso Bruto Total (KG): %2    Valor Total da Carga: %3    Qtde Total de Volumes: %4")
                           .arg(platform::db::inteiro(ds, "QT_NFE"))
                           .arg(moedaCTeTela(platform::db::valor(ds, "VL_TOTAL_PESO_BRUT")),
                                moedaCTeTela(platform::db::valor(ds, "VL_TOTAL_CARGA")),
                                moedaCTeTela(platform::db::valor(ds, "VL_TOTAL_VOLUMES"))));
    lblCidadeInicial->setText(exchange::NomeCidadeCTe(tr, platform::db::inteiro(ds, "ID_CIDADE_INICIAL_CTE")));
    // The list is emptied and rebuilt here, and the blocker keeps the passing selections from
    // reaching whoever listens to it, as if the user had chosen another city.
    const QSignalBlocker bloqueio(lkCidadeFinal);
    lkCidadeFinal->clear();
    // The blank entry has to be the first one, since index 0 is the fallback when no final city is
    // set.
    lkCidadeFinal->addItem(QString(), QVariant());
    for (const auto& [cidade, nome] : exchange::CidadesFinaisNomesCTe(tr, id))
        lkCidadeFinal->addItem(nome, cidade);
    const int final = platform::db::inteiro(ds, "ID_CIDADE_FINAL_CTE");
    // A stored city that is no longer among the possible ones is added by hand. Otherwise the list
    // would show a blank for a record that does have a final city.
    if (final != 0 && lkCidadeFinal->findData(final) < 0)
        lkCidadeFinal->addItem(exchange::NomeCidadeCTe(tr, final), final);
    lkCidadeFinal->setCurrentIndex(std::max(0, lkCidadeFinal->findData(final)));
}

void TfrmConhecimentoTransporteEletronico::mostraRetorno()
{
    // An answer missing from the map gives an empty text, so the loop also clears what the
    // previous record left in the fields.
    const QMap<QString, QString> r = exchange::RetornoCTe(transacaoCTeTela(), idAtual());
    for (auto it = camposRetorno.cbegin(); it != camposRetorno.cend(); ++it)
        it.value()->setText(r.value(it.key()));
}

// Turns the situation number into label, colour, buttons and editing rights. This is the single
// place that decides what a situation allows, so a change to the workflow starts in the table
// below.
void TfrmConhecimentoTransporteEletronico::pc_MostrarSituacaoCTe(int situacao)
{
    lblSituacaoCTe->setText(situacao > 0 ? exchange::NomeSituacaoCTe(transacaoCTeTela(), situacao) : QString());
    struct Estado {
        const char* cor;
        bool calcular, abrir, cancelar, edita;
    };
    // Row n - 1 belongs to situation n. Situation 1 can be calculated and edited, 2 can be
    // reopened, 3 can be cancelled, and 4 allows none of these.
    static const Estado estados[] = {{"#b8860b", true, false, false, true},
                                     {"green", false, true, false, false},
                                     {"black", false, false, true, false},
                                     {"red", false, false, false, false}};
    // Protects the table lookup. For any other number only the label's text has changed; its
    // colour, the buttons and the editing rights stay as they were.
    if (situacao < 1 || situacao > 4)
        return;
    const Estado& e = estados[situacao - 1];
    lblSituacaoCTe->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(e.cor)));
    btnCalcular->setEnabled(e.calcular);
    btnAbrir->setEnabled(e.abrir);
    btnCancelarCTE->setEnabled(e.cancelar);
    // Comes after the three setEnabled calls, and those buttons are on its list of exceptions so
    // that the states just set are kept.
    HabilitarEdicaoCTe(e.edita);
}

void TfrmConhecimentoTransporteEletronico::HabilitarEdicaoCTe(bool liberar)
{
    // The CT-e's own data only while it is open; the consultations, the
    // workflow and the control page keep their state.
    static const QStringList livres = {
        QStringLiteral("btnCalcular"), QStringLiteral("btnAbrir"), QStringLiteral("btnImprimir"), QStringLiteral("btnConsultarDoc"),
        QStringLiteral("btnConsultarEmitente"), QStringLiteral("btnConsultarRemetente"), QStringLiteral("btnConsultarDestinatario"),
        QStringLiteral("btnIncluirEmitente"), QStringLiteral("btnIncluirRemetente"), QStringLiteral("btnIncluirDestinatario"),
        QStringLiteral("btnIncluirServico"), QStringLiteral("btnConsultarServico"), QStringLiteral("BtnIncluirNaturezaOperacao"),
        QStringLiteral("btnConsultarNaturezaOperacao"), QStringLiteral("btnConsultarMovimentoFinanceiro"),
        QStringLiteral("btnConsultarDocNFe"), QStringLiteral("btnCancelarCTE"), QStringLiteral("btnConsultarSituacao"),
        QStringLiteral("btnCopiarChaveAcesso")};
    // Goes through the binder instead of the widgets, so locking works the same way for lists and
    // line editors.
    for (QWidget* w : editaveis_)
        binder_->setReadOnly(w, !liberar);
    TfrmClassePrincipal* mw = principal();
    // Without a main window the user group is passed as 0.
    shell::HabilitaBotoesEdicao(this, liberar, mw ? mw->grupousuario : 0, livres);
}

void TfrmConhecimentoTransporteEletronico::btnImprimirBoletoClick()
{
    const int linha = gridNFe->currentRow();
    // With no row selected the current row is -1, the operation becomes 0 and nothing is opened.
    const int operacao = linha >= 0 && gridNFe->item(linha, 1) ? gridNFe->item(linha, 1)->data(Qt::UserRole).toInt() : 0;
    if (operacao > 0)
        commercial::AbreImpressaoBoletos(operacao);
}

// Looks up the issuer's CNPJ and name from the current record and hands them to the certificate
// check. A false answer makes the callers in this form give up before any request is generated.
bool TfrmConhecimentoTransporteEletronico::ValidarCertificadoEmitenteCTe() const
{
    const int emitente = NomeDataSet && NomeDataSet->active() ? platform::db::inteiro(*NomeDataSet, "ID_EMPRESA_CTE") : 0;
    return ValidarCertificadoEmpresa(RetornaCNPJCPFPessoa(emitente), RetornaNomePessoa(emitente));
}

void TfrmConhecimentoTransporteEletronico::pc_MostrarValorFrete()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || ds->isEmpty()) {
        mskValorFreteDest->clear();
        mskValorFreteSugerido->clear();
        return;
    }
    const Decimal frete = exchange::RetornaFreteToneladaPessoa(transacaoCTeTela(), platform::db::inteiro(*ds, "ID_DESTINATARIO_CTE"));
    mskValorFreteDest->setText(moedaCTeTela(frete));
    // A null weight counts as zero, so the suggested freight shows "0,00" and not a blank.
    const Decimal peso = platform::db::nulo(*ds, "VL_TOTAL_PESO_BRUT") ? Decimal() : platform::db::valor(*ds, "VL_TOTAL_PESO_BRUT");
    // The weight is in kilos and the price per tonne, hence the divisor of 1000: 12500 kg at 80,00
    // gives 12500 x 80 / 1000, shown as "1.000,00". The result is only displayed; no column is
    // written here.
    mskValorFreteSugerido->setText(moedaCTeTela(shared::proportionRoundedHalfUp(peso, frete, Decimal(1000), 2)));
}

void TfrmConhecimentoTransporteEletronico::escolhePessoa(const char* campo, const QString& tipo, QComboBox* lista)
{
    const int id = SelecionaPessoa(tipo);
    DataSet* ds = NomeDataSet;
    if (id <= 0 || !ds || !ds->active())
        return;
    // What is typed in other editors goes to the dataset first, because the refresh at the end
    // would otherwise replace it with the older values.
    binder_->commitAll();
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    // The record may not have entered edit state, and writing to the column then has to be
    // avoided.
    if (!platform::db::editando(*ds))
        return;
    platform::db::poe(*ds, campo, id);
    binder_->refresh();
    lista->setFocus();
}

// Gives the record the operation type registered for its recipient, then loads what that type
// implies. Without a recipient the current type is kept.
void TfrmConhecimentoTransporteEletronico::aplicaNaturezaDestinatario()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active())
        return;
    binder_->commitAll();
    const int destinatario = platform::db::inteiro(*ds, "ID_DESTINATARIO_CTE");
    if (destinatario == 0)
        return;
    const int natureza = exchange::RetornaNaturezaCTePessoa(transacaoCTeTela(), destinatario);
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    if (!platform::db::editando(*ds))
        return;
    // A recipient with no type of its own sets the column to null, so the type that belonged to
    // the previous recipient does not stay behind.
    platform::db::poe(*ds, "ID_NAT_OPERACAO_CTE", natureza != 0 ? QVariant(natureza) : QVariant());
    carregaDadosNatureza();
}

// Copies the service, taker role and main product of the chosen operation type into the record.
// The commit comes first because the type is read from the dataset, and the choice may still be
// only in the list.
void TfrmConhecimentoTransporteEletronico::carregaDadosNatureza()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active())
        return;
    binder_->commitAll();
    const int natureza = platform::db::inteiro(*ds, "ID_NAT_OPERACAO_CTE");
    if (natureza != 0) {
        const exchange::NaturezaCTe n = exchange::DadosNaturezaCTe(transacaoCTeTela(), natureza);
        if (ds->state() == DataSetState::Browse)
            ds->edit();
        if (platform::db::editando(*ds)) {
            // Service and taker role are replaced only when the type defines them; the product is
            // overwritten in any case, even by an empty text.
            if (n.servico != 0)
                platform::db::poe(*ds, "ID_SERVICO", n.servico);
            if (n.papelTomador != 0)
                platform::db::poe(*ds, "ID_PAPEL_TOMADOR_SERV", n.papelTomador);
            platform::db::poe(*ds, "DS_PRODUTO_PRED", n.produtoPredominante);
        }
    }
    // Runs even with no type chosen, so both type lists and the other editors show what the
    // dataset now holds.
    binder_->refresh();
}

void TfrmConhecimentoTransporteEletronico::btnCalcularValorFreteClick()
{
    executa([](Transaction& tr, int id) { exchange::CalcularValorFreteCTe(tr, id); });
}

void TfrmConhecimentoTransporteEletronico::btnCalcularClick()
{
    pcAbas->setCurrentIndex(0);
    QStringList avisos;
    try {
        // The warnings are collected inside the unit and shown after executa has returned, so no
        // message box keeps the transaction waiting for the user. If the calculation throws, they
        // are not shown.
        executa([&avisos](Transaction& tr, int id) { avisos = exchange::CalcularCTe(tr, id); });
    } catch (const exchange::CidadeFinalCTeFaltando&) {
        // A missing final city is corrected on the second page, so the user is taken to that list.
        // The exception is thrown again so that its message is still reported by the guarded
        // click.
        pcAbas->setCurrentIndex(1);
        lkCidadeFinal->setFocus();
        throw;
    }
    for (const QString& a : avisos)
        platform::ui::showWarning(a);
}

void TfrmConhecimentoTransporteEletronico::btnAbrirClick()
{
    executa([](Transaction& tr, int id) { exchange::AbrirCTe(tr, id); });
}

void TfrmConhecimentoTransporteEletronico::btnImprimirClick()
{
    QStringList avisos;
    bool autorizado = false;
    const int usuario = principal() ? principal()->codusuario : 0;
    // The monitor is started before the request goes out, so it is already running when the answer
    // comes. An authorised CT-e is only printed and needs no monitor.
    if (situacaoAtual() != exchange::CTeAutorizado && idAtual() != 0)
        exchange::IniciarMonitorCTe();
    executa([&](Transaction& tr, int id) {
        // The certificate check is passed as a function, which leaves it to EmitirCTe to decide
        // whether and when to run it.
        autorizado = exchange::EmitirCTe(tr, id, usuario, &avisos, [this] { return ValidarCertificadoEmitenteCTe(); });
    });
    for (const QString& a : avisos)
        platform::ui::showWarning(a);
    // Printing happens after the unit was committed. A CT-e not yet authorised leads to the
    // control page instead, where the timer keeps the answers up to date.
    if (autorizado)
        exchange::ImprimirCTe(transacaoCTeTela(), idAtual());
    else if (idAtual() != 0)
        pcAbas->setCurrentIndex(2);
}

void TfrmConhecimentoTransporteEletronico::ConsultarSituacaoCTe()
{
    if (idAtual() == 0)
        return;
    exchange::IniciarMonitorCTe();
    // Checked before executa, so a refusal leaves without saving anything or generating a query.
    if (!ValidarCertificadoEmitenteCTe())
        return;
    executa([this](Transaction& tr, int id) {
        exchange::VerificarEmitenteCTe(tr, platform::db::inteiro(*NomeDataSet, "ID_EMPRESA_CTE"));
        exchange::GerarConsultaSituacaoCTe(tr, id);
    });
    pcAbas->setCurrentIndex(2);
}

void TfrmConhecimentoTransporteEletronico::CancelarCTe()
{
    if (idAtual() == 0)
        return;
    if (!platform::ui::askYesNo(QStringLiteral("Confirma o cancelamento deste CT-e e da conta a receber que foi gerada?")))
        return;
    executa([this](Transaction& tr, int id) {
        exchange::VerificarEmitenteCTe(tr, platform::db::inteiro(*NomeDataSet, "ID_EMPRESA_CTE"));
        exchange::ValidarCancelamentoCTe(tr, id);
        exchange::IniciarMonitorCTe();
        // Has to be an exception: a plain return would let executa commit the unit and go on to
        // the control page. SilentAbort takes the failure path of executa, which reloads the
        // record and throws it again.
        if (!ValidarCertificadoEmitenteCTe())
            throw platform::SilentAbort{};
        exchange::GerarCancelamentoCTe(tr, id);
    });
    pcAbas->setCurrentIndex(2);
}

void TfrmConhecimentoTransporteEletronico::AbrirFinanceiroCTe()
{
    const int id = salvaPendente();
    if (id == 0)
        return;
    // Refuses with a message that depends on the situation when the CT-e has no financial entry,
    // so the financial screen is not opened empty.
    if (exchange::ContaFinanceiroCTe(transacaoCTeTela(), id) < 1)
        platform::ui::refuse(exchange::MensagemSemFinanceiroCTe(situacaoAtual()));
    if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        mw->AbreRegistro(QStringLiteral("TfrmMovimentoFinanceiro"), QStringLiteral("id_cte"), id, false);
}

void TfrmConhecimentoTransporteEletronico::btnIncluirNFeClick()
{
    // The NF-e are linked to a stored CT-e, so a new record is saved first and gets its id;
    // without one the selection is not offered.
    const int id = salvaPendente();
    if (id == 0)
        return;
    TfrmSelecionarNFeCTe picker(this);
    picker.it_iidCTe = id;
    platform::ui::execDialog(picker);
    // The record is reloaded however the dialog was closed, because its totals depend on the
    // linked NF-e.
    NomeDataSet->refreshRecord();
    binder_->refresh();
    DBEdit2Change();
}

void TfrmConhecimentoTransporteEletronico::ExcluirNFeVinculada()
{
    const int linha = gridNFe->currentRow();
    const int vinculo = linha >= 0 && gridNFe->item(linha, 0) ? gridNFe->item(linha, 0)->data(Qt::UserRole).toInt() : 0;
    if (vinculo == 0)
        platform::ui::refuse(QStringLiteral("Selecione uma NF-e para Excluir!"));
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a exclusão da NF-e selecionada deste CT-e ?")))
        return;
    // The link's id is captured by value before executa runs: saving can redraw the grid, which
    // rebuilds its rows and loses the selection.
    executa([vinculo](Transaction& tr, int id) { exchange::ExcluirNFeVinculadaCTe(tr, id, vinculo); });
}

void TfrmConhecimentoTransporteEletronico::ConsultarOperacaoNFe()
{
    const int linha = gridNFe->currentRow();
    const int operacao = linha >= 0 && gridNFe->item(linha, 1) ? gridNFe->item(linha, 1)->data(Qt::UserRole).toInt() : 0;
    if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()); mw && operacao > 0)
        mw->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), operacao, false);
}

// Polls for the transmitter's answer. It works only in the two situations that can still change by
// an answer, calculated and authorised, and stays out of the way while the user is editing, since
// a reload would disturb the typed values.
void TfrmConhecimentoTransporteEletronico::Timer1Timer()
{
    const int id = idAtual();
    const int antes = situacaoAtual();
    // The id is tested first: a nonzero id proves there is a dataset, which the last test and the
    // lines below dereference.
    if (id == 0 || (antes != exchange::CTeCalculado && antes != exchange::CTeAutorizado) || platform::db::editando(*NomeDataSet))
        return;
    Transaction& tr = NomeDataSet->transaction() ? *NomeDataSet->transaction() : transacaoCTeTela();
    // A unit only when an answer calls for a change: the poll itself reads.
    const QMap<QString, QString> retorno = exchange::RetornoCTe(tr, id);
    // Each situation waits for its own answer: a calculated CT-e for "100" in the authorisation
    // column, an authorised one for "135" in the cancellation column. Any other code is left for
    // the control page to show.
    const bool muda = (antes == exchange::CTeCalculado && retorno.value(QStringLiteral("CD_ST_CTE")) == QLatin1String("100"))
                      || (antes == exchange::CTeAutorizado && retorno.value(QStringLiteral("CD_ST_CAN_CTE")) == QLatin1String("135"));
    int depois = antes;
    if (muda) {
        platform::db::UnitOfWork unidade(tr, {NomeDataSet});
        depois = exchange::AcompanharRetornoCTe(tr, id, principal() ? principal()->codusuario : 0);
        unidade.commit();
    }
    // On the control page the screen is reloaded at every tick, so answers appear even when the
    // situation stays the same. On the other pages it is reloaded only after a change, which
    // spares the queries.
    if (pcAbas->currentIndex() == 2 || depois != antes) {
        NomeDataSet->refreshRecord();
        binder_->refresh();
        DBEdit2Change();
    }
}

namespace exchange::forms {

void installConhecimentoTransporteEletronico()
{
    shell::registerForm(QStringLiteral("TfrmConhecimentoTransporteEletronico"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConhecimentoTransporteEletronico(parent); });
    // The NF-e selection opened by btnIncluirNFeClick is installed together with this form, so one
    // call sets up both.
    installSelecionarNFeCTe();
}

}  // namespace exchange::forms
