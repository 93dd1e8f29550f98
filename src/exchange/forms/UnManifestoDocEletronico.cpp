#include "exchange/forms/UnManifestoDocEletronico.h"

#include "exchange/UnTelaMDFe.h"

#include "commercial/UnRegrasTransporte.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "exchange/UnFluxoMDFe.h"
#include "exchange/UnMDFe.h"
#include "data/forms/ListaLookUpTela.h"
#include "exchange/forms/UnCadastrarCIOTMDF.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

platform::db::Transaction& trMDFe() { return shared::mainConnection().IBTransaction; }

QLineEdit* somenteLeitura(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

QComboBox* lista(const char* nome, int largura = 30)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(largura);
    return c;
}

QTableWidget* tabela(const char* nome, const QStringList& titulos)
{
    auto* t = new QTableWidget(0, titulos.size());
    t->setObjectName(QLatin1String(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    return t;
}

void linhaTabela(QTableWidget* t, const QStringList& valores, const QVariant& chave)
{
    const int r = t->rowCount();
    t->insertRow(r);
    for (int c = 0; c < valores.size(); ++c)
        t->setItem(r, c, new QTableWidgetItem(valores.at(c)));
    t->item(r, 0)->setData(Qt::UserRole, chave);
}

// "Selecione os Documentos NF-e para o MDF-e": the issued NF-e carried by
// the MDF-e's vehicle in a period, each ticked or not.
class SelecionarNFeManifesto : public QDialog {
public:
    SelecionarNFeManifesto(QWidget* parent, int idMdf, const QString& placa) : QDialog(parent), idMdf_(idMdf)
    {
        setObjectName(QStringLiteral("frmSelecionarNFeManifesto"));
        setWindowTitle(QStringLiteral("Selecione os Documentos NF-e para o MDF-e"));
        auto* v = new QVBoxLayout(this);
        auto* parametros = new QGroupBox(QStringLiteral("Parâmetros para Pesquisa"), this);
        auto* h = new QHBoxLayout(parametros);
        edPlaca = new QLineEdit(placa, parametros);
        edPlaca->setObjectName(QStringLiteral("edtPlacaVeiculo"));
        edPlaca->setReadOnly(true);
        edPlaca->setFocusPolicy(Qt::NoFocus);
        edPlaca->setMaximumWidth(110);
        dtInicial = new QDateEdit(shared::hoje(), parametros);
        dtInicial->setObjectName(QStringLiteral("dtInicial"));
        dtFinal = new QDateEdit(shared::hoje(), parametros);
        dtFinal->setObjectName(QStringLiteral("dtFinal"));
        for (QDateEdit* d : {dtInicial, dtFinal}) {
            d->setCalendarPopup(true);
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        }
        btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), parametros);
        btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
        h->addWidget(new QLabel(QStringLiteral("Placa Veículo"), parametros));
        h->addWidget(edPlaca);
        auto* de = new QLabel(QStringLiteral("Período &de"), parametros);
        de->setBuddy(dtInicial);
        h->addWidget(de);
        h->addWidget(dtInicial);
        h->addWidget(new QLabel(QStringLiteral("a"), parametros));
        h->addWidget(dtFinal);
        h->addWidget(btnPesquisar);
        h->addStretch(1);
        v->addWidget(parametros);
        grade_ = tabela("DBGrid1", {QStringLiteral("Selecionado"), QStringLiteral("Emissão"), QStringLiteral("Série"),
                                    QStringLiteral("Nº Doc"), QStringLiteral("Cidade"), QStringLiteral("UF")});
        grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade_->setSelectionMode(QAbstractItemView::SingleSelection);
        grade_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
        v->addWidget(grade_, 1);
        auto* botoes = new QHBoxLayout;
        btnIncluir = new QPushButton(QStringLiteral("&Incluir no MDF-e"), this);
        btnIncluir->setObjectName(QStringLiteral("btnIncluirNFeMDFe"));
        auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
        fechar->setObjectName(QStringLiteral("BitBtn2"));
        botoes->addStretch(1);
        botoes->addWidget(btnIncluir);
        botoes->addWidget(fechar);
        v->addLayout(botoes);
        // A click in "Selecionado", or Space on a row, ticks it; Return
        // presses no button behind the user's back.
        connect(grade_, &QTableWidget::cellClicked, this, [this](int r, int c) {
            if (c == 0)
                marca(r);
        });
        grade_->installEventFilter(this);
        for (QPushButton* b : {btnPesquisar, btnIncluir, fechar})
            b->setAutoDefault(false);
        connect(btnPesquisar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { pesquisa(true); }); });
        connect(btnIncluir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { confirma(); }); });
        connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
        resize(860, 460);
    }
    void pesquisa(bool avisar)
    {
        const std::vector<exchange::NFeDisponivelMDFe> lista =
            exchange::NFeDisponiveisMDFe(trMDFe(), idMdf_, {edPlaca->text(), dtInicial->date(), dtFinal->date()});
        if (avisar && lista.empty())
            platform::ui::refuse(QStringLiteral("Não foi encontrado registros para o período selecionado!"));
        grade_->setRowCount(0);
        for (const exchange::NFeDisponivelMDFe& n : lista) {
            linhaTabela(grade_, {QString(), n.emissao, n.serie, n.numero, n.cidade, n.uf}, n.idNfComercio);
            QTableWidgetItem* i = grade_->item(grade_->rowCount() - 1, 0);
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            i->setCheckState(Qt::Unchecked);
        }
        grade_->resizeColumnsToContents();
        if (grade_->rowCount() > 0)
            grade_->setCurrentCell(0, 1);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == grade_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
            if (grade_->currentRow() >= 0)
                marca(grade_->currentRow());
            return true;
        }
        return QDialog::eventFilter(o, e);
    }
    void marca(int r)
    {
        if (QTableWidgetItem* i = grade_->item(r, 0))
            i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    void confirma()
    {
        std::vector<int> ids;
        for (int r = 0; r < grade_->rowCount(); ++r)
            if (grade_->item(r, 0)->checkState() == Qt::Checked)
                ids.push_back(grade_->item(r, 0)->data(Qt::UserRole).toInt());
        platform::db::UnitOfWork unidade(trMDFe(), {});
        exchange::VincularNFeMDFe(trMDFe(), idMdf_, ids);
        unidade.commit();
        pesquisa(false);
        accept();
    }
    QTableWidget* grade_ = nullptr;
    QLineEdit* edPlaca = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnIncluir = nullptr;

private:
    int idMdf_;
};

}  // namespace

// What the data module's rules ask of the screen.
class TfrmManifestoDocEletronico::Tela : public commercial::TelaMDFe {
public:
    explicit Tela(TfrmManifestoDocEletronico* f) : f_(f) {}
    void mostraSituacao(int situacao) override { f_->pc_MostrarSituacaoMDF(situacao); }
    void focaEmpresa() override
    {
        if (f_->lkEmpresa->isEnabled())
            f_->lkEmpresa->setFocus();
    }
    void focaPlacaVeiculo() override { f_->lkPlacaVeiculo->setFocus(); }

private:
    TfrmManifestoDocEletronico* f_;
};

TfrmManifestoDocEletronico::TfrmManifestoDocEletronico(QWidget* parent) : TfrmCadastroPadrao(parent), tela_(std::make_unique<Tela>(this))
{
    setObjectName(QStringLiteral("frmManifestoDocEletronico"));
    setWindowTitle(QStringLiteral("Manifestos Eletrônicos de Documentos Fiscais - MDF-e"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    auto liga = [this](QWidget* w, const char* campo) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            binder_->bind(e, QLatin1String(campo));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            binder_->bind(c, QLatin1String(campo));
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            binder_->bind(m, QLatin1String(campo));
    };

    // A list with the buttons that add a record to its register or show the
    // chosen one there.
    auto comBotoes = [this](QComboBox* combo, const char* incluir, const char* consultar, const char* classe, const char* campo,
                            const char* chave) {
        auto* h = new QHBoxLayout;
        h->addWidget(combo, 1);
        auto* inclui = new QPushButton(QStringLiteral("Incluir"));
        inclui->setObjectName(QLatin1String(incluir));
        auto* consulta = new QPushButton(QStringLiteral("Consultar"));
        consulta->setObjectName(QLatin1String(consultar));
        h->addWidget(inclui);
        h->addWidget(consulta);
        const QString tela = QLatin1String(classe);
        const QString nomeCampo = QLatin1String(campo);
        const QString nomeChave = QLatin1String(chave);
        connect(inclui, &QPushButton::clicked, this, [tela] {
            shell::runGuarded([&] {
                if (TfrmMenuPrincipal* menu = frmMenuPrincipal(); menu && shell::formFactory(tela))
                    menu->AbreTelaRegistrada(tela);
                else
                    shell::forms::AvisaRotinaIndisponivel();
            });
        });
        connect(consulta, &QPushButton::clicked, this, [this, tela, nomeCampo, nomeChave] {
            shell::runGuarded([&] {
                DataSet* ds = dsPadrao->dataSet();
                const int id = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(nomeCampo).asInteger() : 0;
                if (id == 0)
                    return;
                if (TfrmMenuPrincipal* menu = frmMenuPrincipal())
                    menu->AbreRegistro(tela, nomeChave, id, false);
            });
        });
        return h;
    };

    // 1. Dados Gerais
    auto* p1 = new QWidget;
    p1->setObjectName(QStringLiteral("TabSheet1"));
    auto* g1 = new QGridLayout(p1);
    lkEmpresa = lista("lkEmpresa", 40);
    dtEmissao = somenteLeitura("dtEmissao");
    mskSerie = somenteLeitura("mskSerie");
    mskNoDoc = somenteLeitura("mskNoDoc");
    dtPrevViagem = new QLineEdit;
    dtPrevViagem->setObjectName(QStringLiteral("dtPrevViagem"));
    hrPrevViagem = new QLineEdit;
    hrPrevViagem->setObjectName(QStringLiteral("hrPrevViagem"));
    liga(lkEmpresa, "ID_EMPRESA");
    liga(dtEmissao, "DT_EMISSAO_MDF");
    liga(mskSerie, "DS_SERIE_MDF");
    liga(mskNoDoc, "NO_DOC_MDF");
    liga(dtPrevViagem, "DT_PREV_VIAGEM");
    liga(hrPrevViagem, "HR_PREV_VIAGEM");
    auto* dados = new QFormLayout;
    {
        QHBoxLayout* linha = comBotoes(lkEmpresa, "btnIncluirEmitente", "btnConsultarEmitente", "TfrmCadastroPessoas", "ID_EMPRESA",
                                       "id_pessoa");
        btnPesquisaNossaEmpresa = new QPushButton(QStringLiteral("Pesquisar"));
        btnPesquisaNossaEmpresa->setObjectName(QStringLiteral("btnPesquisaNossaEmpresa"));
        btnPesquisaNossaEmpresa->setToolTip(QStringLiteral("Pesquisar a empresa emitente (Alt+E)"));
        linha->insertWidget(1, btnPesquisaNossaEmpresa);
        dados->addRow(QStringLiteral("Emitente"), linha);
    }
    auto* emissao = new QHBoxLayout;
    for (auto [rotulo, w] : {std::pair<const char*, QWidget*>{"Emissão", dtEmissao}, {"Série", mskSerie}, {"Nº Doc", mskNoDoc}}) {
        emissao->addWidget(new QLabel(QString::fromUtf8(rotulo)));
        emissao->addWidget(w);
    }
    dados->addRow(emissao);
    auto* viagem = new QHBoxLayout;
    viagem->addWidget(dtPrevViagem);
    viagem->addWidget(new QLabel(QStringLiteral("Hora")));
    viagem->addWidget(hrPrevViagem);
    dados->addRow(QStringLiteral("Início da Viagem"), viagem);
    g1->addLayout(dados, 0, 0);

    auto* veiculo = new QGroupBox(QStringLiteral("Informações do Veículo"));
    auto* fv = new QFormLayout(veiculo);
    lkPlacaVeiculo = lista("lkPlacaVeiculo", 12);
    liga(lkPlacaVeiculo, "ID_VEICULO");
    mskTipoRodado = somenteLeitura("mskTipoRodado");
    mskTipoCarroceria = somenteLeitura("mskTipoCarroceria");
    mskTara = somenteLeitura("mskTara");
    lkCondutor = lista("lkCondutor");
    liga(lkCondutor, "ID_CONDUTOR");
    fv->addRow(QStringLiteral("Placa"), comBotoes(lkPlacaVeiculo, "BitBtn2", "BitBtn3", "TfrmCadastroVeiculo", "ID_VEICULO", "ID_VEICULO"));
    fv->addRow(QStringLiteral("Tipo de Rodado"), mskTipoRodado);
    fv->addRow(QStringLiteral("Tipo de Carroceria"), mskTipoCarroceria);
    fv->addRow(QStringLiteral("Tara (KG)"), mskTara);
    mskUFVeiculo = somenteLeitura("mskUFVeiculo");
    mskProprietario = somenteLeitura("mskProprietario");
    mskTipoProprietario = somenteLeitura("mskTipoProprietario");
    fv->addRow(QStringLiteral("UF do Veículo"), mskUFVeiculo);
    fv->addRow(QStringLiteral("Proprietário"), mskProprietario);
    fv->addRow(QStringLiteral("Tipo de Proprietário"), mskTipoProprietario);
    fv->addRow(QStringLiteral("Condutor"), comBotoes(lkCondutor, "BitBtn4", "BitBtn5", "TfrmCadastroPessoas", "ID_CONDUTOR", "id_pessoa"));
    g1->addWidget(veiculo, 1, 0);
    auto* reboque = new QGroupBox(QStringLiteral("Informações do Reboque"));
    auto* fr = new QFormLayout(reboque);
    RxDBLookupCombo1 = lista("RxDBLookupCombo1", 12);
    liga(RxDBLookupCombo1, "ID_VEICULO_REBOQUE");
    fr->addRow(QStringLiteral("Placa"),
               comBotoes(RxDBLookupCombo1, "BitBtn6", "BitBtn7", "TfrmCadastroVeiculoReboque", "ID_VEICULO_REBOQUE", "ID_VEICULO_REBOQUE"));
    mskCarroceriaReboque = somenteLeitura("mskCarroceriaReboque");
    fr->addRow(QStringLiteral("Tipo de Carroceria"), mskCarroceriaReboque);
    g1->addWidget(reboque, 2, 0);

    auto* busca = new QGroupBox(QStringLiteral("BUSCA RÁPIDA"));
    auto* fb = new QFormLayout(busca);
    edBuscaData = new QLineEdit;
    edBuscaData->setObjectName(QStringLiteral("edBuscaData"));
    edBuscaData->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    edBuscaSerie = new QLineEdit;
    edBuscaSerie->setObjectName(QStringLiteral("edBuscaSerie"));
    edBuscaNumero = new QLineEdit;
    edBuscaNumero->setObjectName(QStringLiteral("edBuscaNumero"));
    RxDBLookupCombo2 = lista("RxDBLookupCombo2", 12);
    cbSituacao = lista("cbSituacao", 12);
    cbSituacao->addItems({QStringLiteral("<Todas>"), QStringLiteral("Aberto"), QStringLiteral("Fechado"),
                          QStringLiteral("Impresso"), QStringLiteral("Cancelado"), QStringLiteral("Encerrado")});
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    fb->addRow(QStringLiteral("Emissão"), edBuscaData);
    fb->addRow(QStringLiteral("Série"), edBuscaSerie);
    fb->addRow(QStringLiteral("Nº Doc"), edBuscaNumero);
    fb->addRow(QStringLiteral("Veículo"), RxDBLookupCombo2);
    fb->addRow(QStringLiteral("Situação"), cbSituacao);
    fb->addRow(btnPesquisar);
    g1->addWidget(busca, 0, 1, 3, 1);
    pc->addTab(p1, QStringLiteral("1. Dados Gerais"));

    DBGrid1 = montaTabela();
    DBGrid1->setObjectName(QStringLiteral("TabSheet2"));

    // 2. NF-e Vinculadas
    auto* p3 = new QWidget;
    p3->setObjectName(QStringLiteral("TabSheet3"));
    auto* v3 = new QVBoxLayout(p3);
    auto* botoesNFe = new QHBoxLayout;
    btnIncluirNFe = new QPushButton(QStringLiteral("Incluir NF-e"));
    btnIncluirNFe->setObjectName(QStringLiteral("btnIncluirNFe"));
    BitBtn1 = new QPushButton(QStringLiteral("Excluir NF-e"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    botoesNFe->addWidget(btnIncluirNFe);
    botoesNFe->addWidget(BitBtn1);
    auto* btnConsultarDoc = new QPushButton(QStringLiteral("Consultar Documento"));
    btnConsultarDoc->setObjectName(QStringLiteral("btnConsultarDoc"));
    botoesNFe->addWidget(btnConsultarDoc);
    connect(btnConsultarDoc, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { ConsultarDocumentoMDF(); }); });
    botoesNFe->addStretch();
    v3->addLayout(botoesNFe);
    DBGrid2 = tabela("DBGrid2", {QStringLiteral("Emissão"), QStringLiteral("Série"), QStringLiteral("Número"),
                                 QStringLiteral("Cidade do Descarregamento"), QStringLiteral("UF"), QStringLiteral("Peso Bruto"),
                                 QStringLiteral("Valor da NF-e")});
    v3->addWidget(DBGrid2, 1);
    // The double click is the button's way in: nothing while the button is off.
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, btnConsultarDoc, &QAbstractButton::click);
    auto* resumo = new QGroupBox(QStringLiteral("Resumo do MDF-e"));
    auto* fres = new QHBoxLayout(resumo);
    dbeQtdeNFe = somenteLeitura("dbeQtdeNFe");
    dbePesoBruto = somenteLeitura("dbePesoBruto");
    dbeValorTotal = somenteLeitura("dbeValorTotal");
    liga(dbeQtdeNFe, "QT_NFE");
    liga(dbePesoBruto, "VL_PESO_TOTAL_TRANSP");
    liga(dbeValorTotal, "VL_TOTAL_CARGA");
    for (auto [rotulo, w] : {std::pair<const char*, QWidget*>{"Qtde NF-e Vinculadas", dbeQtdeNFe},
                             {"Peso Bruto Total (KG)", dbePesoBruto},
                             {"Valor Total da Carga", dbeValorTotal}}) {
        fres->addWidget(new QLabel(QString::fromUtf8(rotulo)));
        fres->addWidget(w);
    }
    v3->addWidget(resumo);
    auto* rotaBox = new QGroupBox(QStringLiteral("Detalhes da Rota"));
    auto* frota = new QFormLayout(rotaBox);
    edCidadeCarregamento = somenteLeitura("edCidadeCarregamento");
    lkCidadeDescarregamento = lista("lkCidadeDescarregamento");
    liga(lkCidadeDescarregamento, "ID_CIDADE_DESCARREGAMENTO");
    edPercurso = new QLineEdit;
    edPercurso->setObjectName(QStringLiteral("edPercurso"));
    edPercurso->setMaxLength(100);
    edPercurso->setToolTip(QStringLiteral("Informe as UF do percurso da origem até o destino, separadas por ponto-e-vírgula"));
    liga(edPercurso, "DS_PERCURSO");
    connect(edPercurso, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = edPercurso->cursorPosition();
            edPercurso->setText(t.toUpper());
            edPercurso->setCursorPosition(pos);
        }
    });
    frota->addRow(QStringLiteral("Cidade do Carregamento"), edCidadeCarregamento);
    frota->addRow(QStringLiteral("Cidade do Descarregamento"), lkCidadeDescarregamento);
    frota->addRow(QStringLiteral("UFs do Percurso"), edPercurso);
    v3->addWidget(rotaBox);
    pc->addTab(p3, QStringLiteral("2. NF-e Vinculadas"));

    // 3. CIOT Vinculados
    auto* p7 = new QWidget;
    p7->setObjectName(QStringLiteral("TabSheet7"));
    auto* v7 = new QVBoxLayout(p7);
    auto* linhaCiot = new QHBoxLayout;
    btnCadastrarCIOT = new QPushButton(QStringLiteral("Cadastrar CIOT"));
    btnCadastrarCIOT->setObjectName(QStringLiteral("btnCadastrarCIOT"));
    btnExcluirCIOT = new QPushButton(QStringLiteral("Excluir CIOT"));
    btnExcluirCIOT->setObjectName(QStringLiteral("btnExcluirCIOT"));
    linhaCiot->addWidget(btnCadastrarCIOT);
    linhaCiot->addWidget(btnExcluirCIOT);
    linhaCiot->addStretch(1);
    v7->addLayout(linhaCiot);
    DBGrid4 = tabela("DBGrid4", {QStringLiteral("Número do CIOT"), QStringLiteral("CNPJ/CPF do Tomador"), QStringLiteral("Nome do Tomador")});
    v7->addWidget(DBGrid4, 1);
    pc->addTab(p7, QStringLiteral("3. CIOT Vinculados"));

    // 4. Informações Complementares
    auto* p4 = new QWidget;
    p4->setObjectName(QStringLiteral("TabSheet4"));
    auto* f4 = new QFormLayout(p4);
    mmFisco = new QPlainTextEdit;
    mmFisco->setObjectName(QStringLiteral("mmFisco"));
    mmFisco->setTabChangesFocus(true);
    mmObservacoes = new QPlainTextEdit;
    mmObservacoes->setObjectName(QStringLiteral("mmObservacoes"));
    mmObservacoes->setTabChangesFocus(true);
    liga(mmFisco, "TX_MSG_FISCO");
    liga(mmObservacoes, "TX_OBSERVACOES");
    f4->addRow(QStringLiteral("Informações adicionais de interesse do Fisco"), mmFisco);
    f4->addRow(QStringLiteral("Informações complementares de interesse do Contribuinte"), mmObservacoes);
    pc->addTab(p4, QStringLiteral("4. Informações Complementares"));

    // 5. Outros Condutores
    auto* p6 = new QWidget;
    p6->setObjectName(QStringLiteral("TabSheet6"));
    auto* v6 = new QVBoxLayout(p6);
    auto* linhaCondutor = new QHBoxLayout;
    lkCondutorMDF = lista("lkCondutorMDF");
    btnIncluirCondutorMDF = new QPushButton(QStringLiteral("Incluir Condutor no MDF-e"));
    btnIncluirCondutorMDF->setObjectName(QStringLiteral("btnIncluirCondutorMDF"));
    auto* btnIncluirCondutor = new QPushButton(QStringLiteral("Incluir"));
    btnIncluirCondutor->setObjectName(QStringLiteral("btnIncluirCondutor"));
    auto* btnConsultarCondutorMDF = new QPushButton(QStringLiteral("Consultar"));
    btnConsultarCondutorMDF->setObjectName(QStringLiteral("btnConsultarCondutorMDF"));
    connect(btnIncluirCondutor, &QPushButton::clicked, this, [] {
        shell::runGuarded([] {
            if (TfrmMenuPrincipal* menu = frmMenuPrincipal(); menu && shell::formFactory(QStringLiteral("TfrmCadastroPessoas")))
                menu->AbreTelaRegistrada(QStringLiteral("TfrmCadastroPessoas"));
            else
                shell::forms::AvisaRotinaIndisponivel();
        });
    });
    connect(btnConsultarCondutorMDF, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            const int pessoa = lkCondutorMDF->currentData().toInt();
            if (TfrmMenuPrincipal* menu = frmMenuPrincipal(); menu && pessoa != 0)
                menu->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), pessoa, false);
        });
    });
    auto* rotuloCondutor = new QLabel(QStringLiteral("C&ondutor"));
    rotuloCondutor->setBuddy(lkCondutorMDF);
    linhaCondutor->addWidget(rotuloCondutor);
    linhaCondutor->addWidget(lkCondutorMDF, 1);
    linhaCondutor->addWidget(btnIncluirCondutor);
    linhaCondutor->addWidget(btnConsultarCondutorMDF);
    linhaCondutor->addWidget(btnIncluirCondutorMDF);
    v6->addLayout(linhaCondutor);
    DBGrid3 = tabela("DBGrid3", {QStringLiteral("Nome do Condutor"), QStringLiteral("CPF"), QStringLiteral("Data/Hora Process."),
                                 QStringLiteral("Protocolo Autorização"), QStringLiteral("Situação")});
    v6->addWidget(DBGrid3, 1);
    pc->addTab(p6, QStringLiteral("5. Outros Condutores"));

    // 6. Controle
    auto* p5 = new QWidget;
    p5->setObjectName(QStringLiteral("TabSheet5"));
    auto* g5 = new QGridLayout(p5);
    // Each group: its caption, then the caption and column of each box.
    auto grupo = [this](const QString& titulo, std::initializer_list<std::pair<const char*, const char*>> campos) {
        auto* caixa = new QGroupBox(titulo);
        auto* f = new QFormLayout(caixa);
        for (const auto& [rotulo, coluna] : campos) {
            QLineEdit* e = somenteLeitura(coluna);
            f->addRow(QString::fromUtf8(rotulo), e);
            camposControle.insert(QString::fromLatin1(coluna), e);
        }
        return caixa;
    };
    g5->addWidget(grupo(QStringLiteral("Parâmetros Gerais"), {{"Forma de Emissão", "DS_FORMA"},
                                                              {"Ambiente", "DS_AMBIENTE"},
                                                              {"Processo de Emissão", "DS_PROCESSO"},
                                                              {"Versão Emissor", "NO_VERSAO_LAYOUT_MDFE"},
                                                              {"Tipo de Emitente", "DS_TP_EMITENTE"},
                                                              {"Modalidade", "DS_MODAL"}}),
                  0, 0, 2, 1);
    {
        QGroupBox* remessa = grupo(QStringLiteral("Remessa da Solicitação"), {{"Código Numérico", "NO_COD_NUMERICO_MDFE"}});
        auto* f = static_cast<QFormLayout*>(remessa->layout());
        QLineEdit* chave = somenteLeitura("dbeChaveAcesso");
        camposControle.insert(QStringLiteral("CD_CHAVE_ACESSO_MDFE"), chave);
        // The stored key ("MDFe" and its 44 digits) read whole, the copy
        // button under it.
        chave->setMinimumWidth(chave->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('8'))) + 16);
        f->addRow(QStringLiteral("Chave de Acesso"), chave);
        auto* linhaChave = new QHBoxLayout;
        linhaChave->addStretch(1);
        auto* btnCopiarChaveAcesso = new QPushButton(QStringLiteral("Copiar Chave de Acesso"));
        btnCopiarChaveAcesso->setObjectName(QStringLiteral("btnCopiarChaveAcesso"));
        linhaChave->addWidget(btnCopiarChaveAcesso);
        connect(btnCopiarChaveAcesso, &QPushButton::clicked, this, [chave] {
            if (QClipboard* area = QGuiApplication::clipboard(); area && !chave->text().isEmpty())
                area->setText(chave->text());
        });
        f->addRow(linhaChave);
        g5->addWidget(remessa, 0, 1);
    }
    g5->addWidget(grupo(QStringLiteral("Lote de Processamento ( Arquivo num-lot )"), {{"Nº do Lote", "NO_LOTE_MDFE"}}), 1, 1);
    g5->addWidget(grupo(QStringLiteral("Retorno da Solicitação ( Arquivo rec )"), {{"Situação", "CD_ST_RECEBTO_MDFE"},
                                                                                   {"Nº do Recibo", "NO_RECIBO_MDFE"},
                                                                                   {"Data/Hora do Recebimento", "DH_RECEBTO_MDFE"},
                                                                                   {"Tempo Médio de Resposta", "QT_MEDIA_RESPOSTA_MDFE"}}),
                  2, 0);
    g5->addWidget(grupo(QStringLiteral("Autorização do MDF-e ( Arquivo pro-rec )"), {{"Situação do Lote", "CD_ST_LOTE_MDFE"},
                                                                                     {"Data/Hora Process.", "DH_PROCESSA_MDFE"},
                                                                                     {"Protocolo", "NO_PROTOCOLO_MDFE"},
                                                                                     {"Situação", "CD_ST_MDFE"}}),
                  2, 1);
    g5->addWidget(grupo(QStringLiteral("Encerramento do MDF-e ( Arquivo -eve )"), {{"Situação", "CD_ST_ENC_MDFE"},
                                                                                   {"Protocolo", "NO_PROTOCOLO_ENC_MDFE"},
                                                                                   {"Data/Hora Process.", "DH_PROCESSA_ENC_MDFE"}}),
                  3, 0);
    g5->addWidget(grupo(QStringLiteral("Cancelamento do MDF-e ( Arquivo -eve )"), {{"Situação", "CD_ST_CAN_MDFE"},
                                                                                   {"Protocolo", "NO_PROTOCOLO_CAN_MDFE"},
                                                                                   {"Data/Hora Process.", "DH_PROCESSA_CAN_MDFE"}}),
                  3, 1);
    auto* botoesControle = new QHBoxLayout;
    btnConsultarSituacao = new QPushButton(QStringLiteral("Consultar Situação"));
    btnConsultarSituacao->setObjectName(QStringLiteral("btnConsultarSituacao"));
    btnCancelarMDF = new QPushButton(QStringLiteral("Cancelar MDF-e"));
    btnCancelarMDF->setObjectName(QStringLiteral("btnCancelarMDF"));
    botoesControle->addWidget(btnConsultarSituacao);
    botoesControle->addWidget(btnCancelarMDF);
    btnRegistrarAutorizacaoMDFe = new QPushButton(QStringLiteral("Registrar Autorização do MDF-e"));
    btnRegistrarAutorizacaoMDFe->setObjectName(QStringLiteral("btnRegistrarAutorizacaoMDFe"));
    botoesControle->addWidget(btnRegistrarAutorizacaoMDFe);
    botoesControle->addStretch();
    g5->addLayout(botoesControle, 4, 0, 1, 2);
    g5->setRowStretch(5, 1);
    pc->addTab(p5, QStringLiteral("6. Controle"));

    // Below the pages: the status and the workflow's buttons.
    auto* rodape = new QWidget;
    auto* h = new QHBoxLayout(rodape);
    h->setContentsMargins(4, 2, 4, 2);
    h->addWidget(new QLabel(QStringLiteral("Situação:")));
    lblSituacaoMDF = new QLabel;
    lblSituacaoMDF->setObjectName(QStringLiteral("lblSituacaoMDF"));
    QFont fonte = lblSituacaoMDF->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    lblSituacaoMDF->setFont(fonte);
    lblSituacaoMDF->setAutoFillBackground(true);
    lblSituacaoMDF->setMinimumWidth(160);
    h->addWidget(lblSituacaoMDF);
    h->addStretch();
    btnCalcular = new QPushButton(QStringLiteral("Calcular MDF-e"));
    btnCalcular->setObjectName(QStringLiteral("btnCalcular"));
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnAbrir = new QPushButton(QStringLiteral("Abrir"));
    btnAbrir->setObjectName(QStringLiteral("btnAbrir"));
    btnEncerrarMDF = new QPushButton(QStringLiteral("Encerrar MDF-e"));
    btnEncerrarMDF->setObjectName(QStringLiteral("btnEncerrarMDF"));
    for (QPushButton* b : {btnCalcular, btnImprimir, btnAbrir, btnEncerrarMDF})
        h->addWidget(b);
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
        v->addWidget(rodape);
    else {
        auto* corpo = new QWidget;
        rodape->setParent(corpo);
    }

    // The editors an open MDF-e alone may change.
    editaveisAbertos_ = {lkEmpresa, dtPrevViagem, hrPrevViagem, lkPlacaVeiculo, lkCondutor, RxDBLookupCombo1, lkCidadeDescarregamento,
                         edPercurso, mmFisco, mmObservacoes};

    auto clique = [this](QPushButton* b, void (TfrmManifestoDocEletronico::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { shell::runGuarded([&] { (this->*acao)(); }); });
    };
    clique(btnCalcular, &TfrmManifestoDocEletronico::btnCalcularClick);
    clique(btnImprimir, &TfrmManifestoDocEletronico::btnImprimirClick);
    clique(btnAbrir, &TfrmManifestoDocEletronico::btnAbrirClick);
    clique(btnEncerrarMDF, &TfrmManifestoDocEletronico::btnEncerrarMDFClick);
    clique(btnCancelarMDF, &TfrmManifestoDocEletronico::btnCancelarMDFClick);
    clique(btnConsultarSituacao, &TfrmManifestoDocEletronico::btnConsultarSituacaoClick);
    clique(btnIncluirNFe, &TfrmManifestoDocEletronico::btnIncluirNFeClick);
    clique(BitBtn1, &TfrmManifestoDocEletronico::btnExcluirNFeClick);
    clique(btnIncluirCondutorMDF, &TfrmManifestoDocEletronico::btnIncluirCondutorMDFClick);
    clique(btnPesquisar, &TfrmManifestoDocEletronico::btnPesquisarClick);
    clique(btnCadastrarCIOT, &TfrmManifestoDocEletronico::btnCadastrarCIOTClick);
    clique(btnPesquisaNossaEmpresa, &TfrmManifestoDocEletronico::btnPesquisaNossaEmpresaClick);
    clique(btnExcluirCIOT, &TfrmManifestoDocEletronico::btnExcluirCIOTClick);
    clique(btnRegistrarAutorizacaoMDFe, &TfrmManifestoDocEletronico::btnRegistrarAutorizacaoMDFeClick);
    connect(lkPlacaVeiculo, QOverload<int>::of(&QComboBox::activated), this,
            [this] { shell::runGuarded([this] { lkPlacaVeiculoChange(); }); });
    connect(RxDBLookupCombo1, QOverload<int>::of(&QComboBox::activated), this, [this] { shell::runGuarded([this] { mostraVeiculo(); }); });
    connect(lkEmpresa, QOverload<int>::of(&QComboBox::activated), this, [this] {
        shell::runGuarded([this] {
            if (DataSet* ds = dsPadrao->dataSet(); ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert))
                commercial::PreencheEmitenteMDFe(*ds);
        });
    });
    // Leaving the record view for the documents saves what was typed.
    connect(pc, &QTabWidget::currentChanged, this, [this](int) {
        shell::runGuarded([this] {
            salvaSeEditando();
            MostrarRegistro();
        });
    });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { MostrarRegistro(); });
    dsPadrao->OnDataChange = [this](platform::db::DataSource&, int coluna) {
        if (coluna < 0)
            MostrarRegistro();
    };
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { shell::runGuarded([this] { tickSituacao(); }); });
    commercial::setTelaMDFe(tela_.get());
    resize(1000, 560);
}

TfrmManifestoDocEletronico::~TfrmManifestoDocEletronico()
{
    commercial::setTelaMDFe(nullptr);
    // What the base does as it closes its data must not reach this screen's
    // members, already gone.
    dsPadrao->OnDataChange = nullptr;
    disconnect(dsPadrao, nullptr, this, nullptr);
}

void TfrmManifestoDocEletronico::FormShow()
{
    if (dmProdutos)
        NomeDataSet = &dmProdutos->IBQ_MOV_MDF;
    // Opened by the operation form: on the MDF-e that lists its NF-e, or on
    // a new one filled from it.
    if (const QString procura = property("ProcuraRegistro").toString(); !procura.isEmpty())
        ProcuraRegistro = procura;
    carregaListas();
    TfrmCadastroPadrao::FormShow();
    if (const QVariantMap novo = property("novoRegistro").toMap(); !novo.isEmpty() && permissaoAcesso()) {
        setProperty("novoRegistro", QVariant());
        shell::runGuarded([this, &novo] { novoDaOperacao(novo); });
    }
    // The record view keeps its tab beside the other pages; the toolbar
    // still switches to the grid.
    pc->setTabVisible(0, true);
    if (permissaoAcesso())
        binder_->refresh();
    MostrarRegistro();
    timer_->start();
}

void TfrmManifestoDocEletronico::novoDaOperacao(const QVariantMap& valores)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active())
        return;
    ds->insert();
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        ds->setFieldValue(it.key(), it.value());
    commercial::PreencheEmitenteMDFe(*ds);
    binder_->refresh();
    salvaSeEditando();
    const int id = idAtual();
    const QString placa = property("placa").toString();
    const QDate data = property("dtEmissaoDocumento").toDate();
    if (id != 0 && !placa.isEmpty() && data.isValid())
        passo([&placa, &data](int idMdf) { exchange::IncluirNFeAutomatico(trMDFe(), idMdf, placa, data); });
}

void TfrmManifestoDocEletronico::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    carregaListas();
    binder_->refresh();
}

void TfrmManifestoDocEletronico::carregaListas()
{
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_EmpresaMDFe"), QString());
    data::forms::encheListaLookUp(lkPlacaVeiculo, QStringLiteral("IBQ_Veiculo"), QString());
    data::forms::encheListaLookUp(RxDBLookupCombo2, QStringLiteral("IBQ_Veiculo"), QStringLiteral("<Todos>"));
    data::forms::encheListaLookUp(lkCondutor, QStringLiteral("IBQ_Motorista"), QStringLiteral("<Nenhum>"));
    data::forms::encheListaLookUp(RxDBLookupCombo1, QStringLiteral("IBQ_Veiculo_Reboque"), QStringLiteral("<Nenhum>"));
    data::forms::encheListaLookUp(lkCondutorMDF, QStringLiteral("IBQ_Motorista"), QStringLiteral("<NENHUM>"));
    // The names and situations the grid shows.
    for (const QString& lista : {QStringLiteral("IBQ_Pessoas"), QStringLiteral("IBQ_FIX_ST_MDF")})
        if (dmLookUp && dmLookUp->possui(lista))
            dmLookUp->Reabre(lista);
}

int TfrmManifestoDocEletronico::idAtual() const
{
    DataSet* ds = dsPadrao->dataSet();
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("ID_MDF")).asInteger() : 0;
}

int TfrmManifestoDocEletronico::situacaoAtual() const
{
    DataSet* ds = dsPadrao->dataSet();
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("ID_ST_MDF")).asInteger() : 0;
}

void TfrmManifestoDocEletronico::salvaSeEditando()
{
    DataSet* ds = dsPadrao->dataSet();
    if (ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert)) {
        binder_->commitAll();
        // The toolbar's save: the new row's key, the checks, one unit.
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvarClick();
        else
            platform::db::saveAsUnit(*ds, trMDFe());
        if (ds->state() != DataSetState::Browse)
            throw platform::SilentAbort{};
    }
}

void TfrmManifestoDocEletronico::passo(const std::function<void(int)>& acao)
{
    salvaSeEditando();
    const int id = idAtual();
    if (id == 0)
        return;
    {
        platform::db::UnitOfWork unidade(trMDFe(), {});
        acao(id);
        unidade.commit();
    }
    if (DataSet* ds = dsPadrao->dataSet())
        ds->refreshRecord();
    binder_->refresh();
    MostrarRegistro();
}

void TfrmManifestoDocEletronico::MostrarRegistro()
{
    const int id = idAtual();
    pc_MostrarSituacaoMDF(situacaoAtual());
    mostraVeiculo();
    carregaNFe();
    carregaCondutores();
    carregaCIOT();
    carregaControle();
    DataSet* ds = dsPadrao->dataSet();
    if (id != 0 && ds)
        setWindowTitle(QStringLiteral("Manifestos Eletrônicos de Documentos Fiscais - MDF-e - Série: %1 - Nº Doc: %2 - Placa: %3")
                           .arg(ds->fieldByName(QStringLiteral("DS_SERIE_MDF")).asString().trimmed(),
                                ds->fieldByName(QStringLiteral("NO_DOC_MDF")).asString().trimmed(), lkPlacaVeiculo->currentText()));
    else
        setWindowTitle(QStringLiteral("Manifestos Eletrônicos de Documentos Fiscais - MDF-e"));
}

void TfrmManifestoDocEletronico::pc_MostrarSituacaoMDF(int situacao)
{
    static const char* const nomes[] = {"", "Aberto", "Fechado", "Impresso", "Cancelado", "Encerrado"};
    static const char* const cores[] = {"black", "#b8860b", "green", "black", "red", "blue"};
    const bool conhecida = situacao >= 1 && situacao <= 5;
    lblSituacaoMDF->setText(conhecida ? QString::fromLatin1(nomes[situacao]).toUpper() : QString());
    lblSituacaoMDF->setStyleSheet(QStringLiteral("background: silver; color: %1;").arg(QLatin1String(cores[conhecida ? situacao : 0])));
    if (!conhecida)
        return;
    const bool aberto = situacao == 1;
    btnCalcular->setEnabled(aberto);
    btnAbrir->setEnabled(situacao == 2);
    btnEncerrarMDF->setEnabled(situacao == 3);
    btnCancelarMDF->setEnabled(situacao == 3);
    btnConsultarSituacao->setEnabled(situacao >= 2);
    btnIncluirCondutorMDF->setEnabled(situacao == 3);
    btnRegistrarAutorizacaoMDFe->setEnabled(situacao == 2);
    HabilitarEdicaoMDF(aberto);
}

void TfrmManifestoDocEletronico::HabilitarEdicaoMDF(bool liberar)
{
    // The bound editors are locked through the binder (which keeps the lock
    // across refreshes); the buttons by the user's group and grants. The
    // consultations, the workflow and the control page keep their state.
    static const QStringList livres = {
        QStringLiteral("btnCalcular"), QStringLiteral("btnAbrir"), QStringLiteral("btnImprimir"), QStringLiteral("btnConsultarDoc"),
        QStringLiteral("btnCopiarChaveAcesso"), QStringLiteral("btnPesquisar"), QStringLiteral("btnConsultarEmitente"),
        QStringLiteral("BitBtn3"), QStringLiteral("BitBtn5"), QStringLiteral("BitBtn7"), QStringLiteral("btnEncerrarMDF"),
        QStringLiteral("btnCancelarMDF"), QStringLiteral("btnConsultarSituacao"), QStringLiteral("btnRegistrarAutorizacaoMDFe"),
        QStringLiteral("btnIncluirCondutor"), QStringLiteral("btnConsultarCondutorMDF"), QStringLiteral("btnIncluirCondutorMDF")};
    for (QWidget* w : editaveisAbertos_)
        binder_->setReadOnly(w, !liberar);
    TfrmClassePrincipal* mw = principal();
    shell::HabilitaBotoesEdicao(this, liberar, mw ? mw->grupousuario : 0, livres);
}

void TfrmManifestoDocEletronico::mostraVeiculo()
{
    for (QLineEdit* e : {mskTipoRodado, mskTipoCarroceria, mskTara, mskUFVeiculo, mskProprietario, mskTipoProprietario, mskCarroceriaReboque})
        e->clear();
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const exchange::VeiculoMDFe v = exchange::LeVeiculoMDFe(trMDFe(), ds->fieldByName(QStringLiteral("ID_VEICULO")).asInteger(),
                                                            ds->fieldByName(QStringLiteral("ID_VEICULO_REBOQUE")).asInteger());
    mskTipoRodado->setText(v.tipoRodado);
    mskTipoCarroceria->setText(v.tipoCarroceria);
    mskTara->setText(v.tara ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*v.tara) : QString());
    mskUFVeiculo->setText(v.uf);
    mskProprietario->setText(v.proprietario);
    mskTipoProprietario->setText(v.tipoProprietario);
    mskCarroceriaReboque->setText(v.carroceriaReboque);
}

void TfrmManifestoDocEletronico::lkPlacaVeiculoChange()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active())
        return;
    mostraVeiculo();
    if (ds->state() != DataSetState::Edit && ds->state() != DataSetState::Insert)
        return;
    // The vehicle's usual driver comes with it; a vehicle without one clears it.
    ds->setFieldValue(QStringLiteral("ID_CONDUTOR"),
                      exchange::CondutorVeiculo(trMDFe(), ds->fieldByName(QStringLiteral("ID_VEICULO")).asInteger()));
    binder_->refresh();
}

void TfrmManifestoDocEletronico::carregaNFe()
{
    DBGrid2->setRowCount(0);
    const int id = idAtual();
    const int atual = lkCidadeDescarregamento->currentData().toInt();
    lkCidadeDescarregamento->clear();
    lkCidadeDescarregamento->addItem(QStringLiteral("<Nenhum>"), QVariant());
    edCidadeCarregamento->clear();
    if (id == 0)
        return;
    QSet<int> cidades;
    for (const exchange::NFeDoMDFe& n : exchange::NFesDoMDFe(trMDFe(), id)) {
        linhaTabela(DBGrid2,
                    {n.emissao.isValid() ? n.emissao.toString(QStringLiteral("dd/MM/yyyy")) : QString(), n.serie, n.numero, n.cidade, n.uf,
                     n.peso.toBrazilian(4, true), n.valor.toBrazilian(2, true)},
                    n.idDoc);
        DBGrid2->item(DBGrid2->rowCount() - 1, 0)->setData(Qt::UserRole + 1, n.idNfComercio);
        if (n.idCidade != 0 && !cidades.contains(n.idCidade)) {
            cidades.insert(n.idCidade);
            lkCidadeDescarregamento->addItem(n.cidade + QStringLiteral(" - ") + n.uf, n.idCidade);
        }
    }
    DBGrid2->resizeColumnsToContents();
    binder_->refresh();
    if (lkCidadeDescarregamento->currentIndex() < 0 && atual != 0)
        lkCidadeDescarregamento->setCurrentIndex(lkCidadeDescarregamento->findData(atual));
    edCidadeCarregamento->setText(exchange::CidadeCarregamentoMDFe(trMDFe(), id));
}

void TfrmManifestoDocEletronico::carregaCondutores()
{
    DBGrid3->setRowCount(0);
    const int id = idAtual();
    if (id == 0)
        return;
    for (const exchange::CondutorDoMDFe& c : exchange::CondutoresDoMDFe(trMDFe(), id))
        linhaTabela(DBGrid3,
                    {c.nome, c.cpf, c.processado.isValid() ? c.processado.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString(),
                     c.protocolo,
                     c.situacao == QLatin1String("135") ? QStringLiteral("135 – Condutor incluído  no MDF-e")
                                                        : (c.situacao.isEmpty() ? QString() : QStringLiteral("Código do Retorno =") + c.situacao)},
                    c.id);
    DBGrid3->resizeColumnsToContents();
}

void TfrmManifestoDocEletronico::carregaControle()
{
    const int id = idAtual();
    const QMap<QString, QString> c = id == 0 ? QMap<QString, QString>() : exchange::LeControleMDFe(trMDFe(), id);
    for (auto it = camposControle.cbegin(); it != camposControle.cend(); ++it)
        it.value()->setText(it.key() == QLatin1String("CD_CHAVE_ACESSO_MDFE") ? c.value(it.key()).mid(4) : c.value(it.key()));
}

void TfrmManifestoDocEletronico::tickSituacao()
{
    DataSet* ds = dsPadrao->dataSet();
    const int id = idAtual();
    if (id == 0 || !ds || ds->state() != DataSetState::Browse)
        return;
    // The answers are followed only where they are shown: the control page
    // moves the status, the further drivers' page reloads their answers.
    const QString pagina = pc->currentWidget() ? pc->currentWidget()->objectName() : QString();
    if (pagina == QLatin1String("TabSheet6")) {
        carregaCondutores();
        return;
    }
    if (pagina != QLatin1String("TabSheet5"))
        return;
    const int antes = situacaoAtual();
    int depois = antes;
    {
        platform::db::UnitOfWork unidade(trMDFe(), {});
        depois = exchange::AtualizarSituacaoMDFe(trMDFe(), id);
        unidade.commit();
    }
    if (depois != antes) {
        ds->refreshRecord();
        binder_->refresh();
        MostrarRegistro();
        return;
    }
    carregaControle();
}

void TfrmManifestoDocEletronico::btnCalcularClick()
{
    pc->setCurrentIndex(0);
    QString aviso;
    passo([this, &aviso](int id) { aviso = exchange::FecharMDFe(trMDFe(), id, agora().date()); });
    if (!aviso.isEmpty())
        platform::ui::showWarning(aviso);
}

void TfrmManifestoDocEletronico::btnImprimirClick()
{
    DataSet* ds = dsPadrao->dataSet();
    if (idAtual() == 0 || !ds)
        return;
    const int empresa = ds->fieldByName(QStringLiteral("ID_EMPRESA")).asInteger();
    if (!exchange::IniciarMonitorMDFe(trMDFe(), empresa))
        return;
    QString aviso;
    passo([this, &aviso](int id) { exchange::EmitirMDFe(trMDFe(), id, agora(), &aviso); });
    if (!aviso.isEmpty())
        platform::ui::showWarning(aviso);
    mostraControle();
}

void TfrmManifestoDocEletronico::mostraControle()
{
    // The page where the answers are followed.
    if (QWidget* controle = findChild<QWidget*>(QStringLiteral("TabSheet5")))
        pc->setCurrentWidget(controle);
}

void TfrmManifestoDocEletronico::btnAbrirClick()
{
    passo([](int id) { exchange::AbrirMDFe(trMDFe(), id); });
}

void TfrmManifestoDocEletronico::btnEncerrarMDFClick()
{
    if (idAtual() == 0 || !platform::ui::askYesNo(QStringLiteral("Confirma o encerramento deste MDF-e?"), platform::ui::No))
        return;
    if (!exchange::IniciarMonitorMDFe(trMDFe(), dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_EMPRESA")).asInteger()))
        return;
    passo([](int id) { exchange::EncerrarMDFe(trMDFe(), id); });
    mostraControle();
}

void TfrmManifestoDocEletronico::btnCancelarMDFClick()
{
    if (idAtual() == 0 || !platform::ui::askYesNo(QStringLiteral("Confirma o cancelamento deste MDF-e?"), platform::ui::No))
        return;
    if (!exchange::IniciarMonitorMDFe(trMDFe(), dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_EMPRESA")).asInteger()))
        return;
    passo([](int id) { exchange::CancelarMDFe(trMDFe(), id); });
    mostraControle();
}

void TfrmManifestoDocEletronico::btnConsultarSituacaoClick()
{
    if (idAtual() == 0)
        return;
    if (!exchange::IniciarMonitorMDFe(trMDFe(), dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_EMPRESA")).asInteger()))
        return;
    passo([](int id) { exchange::GerarConsultaSituacaoMDFe(trMDFe(), id); });
    mostraControle();
}

void TfrmManifestoDocEletronico::btnIncluirNFeClick()
{
    salvaSeEditando();
    const int id = idAtual();
    if (id == 0 || situacaoAtual() != 1)
        return;
    SelecionarNFeManifesto picker(this, id, lkPlacaVeiculo->currentText().trimmed());
    if (platform::ui::execDialog(picker) == QDialog::Accepted) {
        dsPadrao->dataSet()->refreshRecord();
        binder_->refresh();
        MostrarRegistro();
    }
}

void TfrmManifestoDocEletronico::btnExcluirNFeClick()
{
    const int linha = DBGrid2->currentRow();
    if (idAtual() == 0 || linha < 0) {
        platform::ui::showWarning(QStringLiteral("Selecione uma NF-e para Excluir!"));
        return;
    }
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a exclusão da NF-e selecionada deste MDF-e ?")))
        return;
    const int idDoc = DBGrid2->item(linha, 0)->data(Qt::UserRole).toInt();
    passo([idDoc](int id) {
        exchange::ExcluirNFeMDFe(trMDFe(), id, idDoc);
    });
}

void TfrmManifestoDocEletronico::btnIncluirCondutorMDFClick()
{
    const int condutor = lkCondutorMDF->currentData().toInt();
    if (idAtual() == 0)
        return;
    if (!exchange::IniciarMonitorMDFe(trMDFe(), dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_EMPRESA")).asInteger()))
        return;
    passo([condutor](int id) { exchange::IncluirCondutorMDFe(trMDFe(), id, condutor); });
}

void TfrmManifestoDocEletronico::btnPesquisarClick()
{
    salvaSeEditando();
    exchange::FiltroMDFe filtro;
    filtro.emissao = QDate::fromString(edBuscaData->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    filtro.serie = edBuscaSerie->text();
    filtro.numero = edBuscaNumero->text();
    filtro.idVeiculo = RxDBLookupCombo2->currentData().toInt();
    filtro.situacao = cbSituacao->currentIndex();
    platform::db::Params parametros;
    const QString sql = exchange::SqlPesquisaMDFe(filtro, parametros);
    DataSet* ds = dsPadrao->dataSet();
    if (!ds)
        return;
    ds->close();
    ds->setSql(sql);
    for (const auto& [nome, valor] : parametros)
        ds->setParam(nome, valor);
    ds->open();
    binder_->refresh();
    MostrarRegistro();
}

void TfrmManifestoDocEletronico::carregaCIOT()
{
    DBGrid4->setRowCount(0);
    const int id = idAtual();
    if (id == 0)
        return;
    for (const exchange::CIOTDoMDFe& c : exchange::CIOTsDoMDFe(trMDFe(), id))
        linhaTabela(DBGrid4, {c.numero, c.documento, c.tomador}, c.id);
    DBGrid4->resizeColumnsToContents();
}

void TfrmManifestoDocEletronico::btnCadastrarCIOTClick()
{
    salvaSeEditando();
    const int id = idAtual();
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (id == 0 || !mw)
        return;
    auto* dialogo = qobject_cast<TfrmCadastrarCIOTMDF*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastrarCIOTMDF")));
    if (!dialogo)
        return;
    dialogo->it_iidMDF = id;
    connect(dialogo, &TfrmCadastrarCIOTMDF::ciotIncluido, this, &TfrmManifestoDocEletronico::pc_AtualizarGrid_CIOT_MDF,
            Qt::UniqueConnection);
}

void TfrmManifestoDocEletronico::pc_AtualizarGrid_CIOT_MDF(int idMdf)
{
    shell::runGuarded([&] {
        if (idMdf == idAtual())
            carregaCIOT();
    });
}

void TfrmManifestoDocEletronico::btnPesquisaNossaEmpresaClick()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || !btnPesquisaNossaEmpresa->isEnabled())
        return;
    const int empresa = SelecionaPessoa(QStringLiteral("E"));
    if (empresa == 0)
        return;
    binder_->commitAll();
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    ds->setFieldValue(QStringLiteral("ID_EMPRESA"), empresa);
    commercial::PreencheEmitenteMDFe(*ds);
    binder_->refresh();
}

bool TfrmManifestoDocEletronico::FormKeyPress(QKeyEvent* e)
{
    if (e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_E) {
        btnPesquisaNossaEmpresaClick();
        return true;
    }
    return TfrmCadastroPadrao::FormKeyPress(e);
}

void TfrmManifestoDocEletronico::btnExcluirCIOTClick()
{
    const int linha = DBGrid4->currentRow();
    if (idAtual() == 0 || linha < 0) {
        platform::ui::showWarning(QStringLiteral("Selecione um CIOT para Excluir!"));
        return;
    }
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a exclusão do CIOT selecionado deste MDF-e?")))
        return;
    const int idCiot = DBGrid4->item(linha, 0)->data(Qt::UserRole).toInt();
    passo([idCiot](int id) {
        exchange::ExcluirCIOTMDFe(trMDFe(), id, idCiot);
    });
}

void TfrmManifestoDocEletronico::btnRegistrarAutorizacaoMDFeClick()
{
    if (idAtual() == 0)
        return;
    TfrmClassePrincipal* mw = principal();
    if (mw && !EstadoBotao(QString::number(mw->grupousuario), objectName(), QStringLiteral("btnRegistrarAutorizacaoMDFe")))
        platform::ui::refuse(QStringLiteral("Você não tem permissão para Registrar Autorização do MDF-e."));
    if (situacaoAtual() != 2)
        platform::ui::refuse(QStringLiteral("Só é permitido Registrar Autorização do MDF-e para documentos com a situação FECHADO"));
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("frmRegistrarAutorizacaoMDFe"));
    dialogo.setWindowTitle(QStringLiteral("Registrar Autorização do MDF-e"));
    auto* f = new QFormLayout(&dialogo);
    auto* chave = new QLineEdit;
    chave->setObjectName(QStringLiteral("edChaveAcesso"));
    chave->setMaxLength(44);
    chave->setMinimumWidth(380);
    auto* protocolo = new QLineEdit;
    protocolo->setObjectName(QStringLiteral("edProtocolo"));
    protocolo->setMaxLength(15);
    f->addRow(QStringLiteral("Chave de Acesso"), chave);
    f->addRow(QStringLiteral("Protocolo Autorização"), protocolo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Confirmar"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Sair"));
    f->addRow(botoes);
    connect(botoes, &QDialogButtonBox::accepted, &dialogo, [this, &dialogo, chave, protocolo] {
        shell::runGuarded([&] {
            passo([&](int id) { exchange::RegistrarAutorizacaoMDFe(trMDFe(), id, chave->text(), protocolo->text()); });
            platform::ui::showWarning(QStringLiteral("Autorização gravada com sucesso!\rEste MDF-e já pode ser Encerrado."));
            dialogo.accept();
        });
    });
    connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    platform::ui::execDialog(dialogo);
}

namespace exchange::forms {

void installManifestoDocEletronico()
{
    shell::registerForm(QStringLiteral("TfrmManifestoDocEletronico"),
                        [](QWidget* parent) -> QWidget* { return new TfrmManifestoDocEletronico(parent); });
}

}  // namespace exchange::forms

void TfrmManifestoDocEletronico::ConsultarDocumentoMDF()
{
    const int linha = DBGrid2->currentRow();
    if (linha < 0 || !DBGrid2->item(linha, 0))
        return;
    const int operacao = DBGrid2->item(linha, 0)->data(Qt::UserRole + 1).toInt();
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (operacao <= 0 || !mw)
        return;
    // An open operation form is only brought forward.
    if (mw->VerificaFormAtivo(QStringLiteral("TfrmNFComercio"), QStringLiteral("frmNFComercio")))
        return;
    mw->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), operacao, false);
}
