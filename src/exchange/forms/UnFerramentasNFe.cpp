#include "exchange/forms/UnFerramentasNFe.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "exchange/UnRegistroNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnProgresso.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using platform::ui::Icon;

namespace {

const QString kAvisoRegistroNFe = QStringLiteral("Aviso do Sistema");

// The register's columns in the order of the record page and the grid;
// the codes behind the described ones stay declared and hidden.
struct ColunaRegistroNFe {
    const char* campo;
    const char* rotulo;
    platform::db::FieldType tipo;
};
using TipoRegistroNFe = platform::db::FieldType;
const ColunaRegistroNFe kColunasRegistroNFe[] = {
    {"ID_NF_COMERCIO", "ID", TipoRegistroNFe::Integer},
    {"DS_AMBIENTE_NFE", "Ambiente Emissão", TipoRegistroNFe::VarChar},
    {"DS_FINALIDADE_NFE", "Finalidade NF-e", TipoRegistroNFe::VarChar},
    {"CD_CHAVE_ACESSO_NFE", "Chave de Acesso", TipoRegistroNFe::VarChar},
    {"CD_ST_RECEBTO_NFE", "Situação Recebimento", TipoRegistroNFe::Integer},
    {"DH_RECEBTO_NFE", "Data/Hora Recebimento", TipoRegistroNFe::Timestamp},
    {"CD_ST_LOTE_NFE", "Situação Lote", TipoRegistroNFe::Integer},
    {"DH_PROCESSA_NFE", "Data/Hora Process.", TipoRegistroNFe::Timestamp},
    {"NO_PROTOCOLO_NFE", "Protocolo Autorização", TipoRegistroNFe::VarChar},
    {"CD_ST_NFE", "Situação Autorização", TipoRegistroNFe::Integer},
    {"DH_CANCEL_NFE", "Data/Hora Cancelamento", TipoRegistroNFe::Timestamp},
    {"NO_PROT_CANCEL_NFE", "Protocolo Cancelamento", TipoRegistroNFe::VarChar},
    {"CD_ST_CANCEL_NFE", "Situação Cancelamento", TipoRegistroNFe::Integer},
    {"DS_MOTIVO_CANCELAMENTO", "Motivo Cancelamento", TipoRegistroNFe::VarChar},
};
const char* const kCodigosRegistroNFe[] = {"ID_AMBIENTE_NFE", "ID_FINALIDADE_NFE", "ID_MOTIVO_CANCEL_NFE"};

// The register's fields, read-only, declared before it first opens so that
// its grid is titled from the start and both of its statements bind them.
void declaraCamposRegistroNFe(platform::db::DataSet& ds)
{
    auto declara = [&ds](const char* nome, TipoRegistroNFe tipo, const char* rotulo) {
        platform::db::FieldDef def;
        def.name = QString::fromLatin1(nome);
        def.type = tipo;
        def.readOnly = true;
        def.visible = rotulo != nullptr;
        if (rotulo)
            def.displayLabel = QString::fromUtf8(rotulo);
        ds.addField(def);
    };
    for (const ColunaRegistroNFe& c : kColunasRegistroNFe)
        declara(c.campo, c.tipo, c.rotulo);
    for (const char* c : kCodigosRegistroNFe)
        declara(c, TipoRegistroNFe::Integer, nullptr);
}

}  // namespace

// --- Registros das NF-e ---------------------------------------------------------------------------

TfrmConsultarRegistroNFe::TfrmConsultarRegistroNFe(QWidget* parent)
    : TfrmCadastroPadrao(parent),
      IBQ_CONSULTA_MOV_NFE(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    setObjectName(QStringLiteral("frmConsultarRegistroNFe"));
    setWindowTitle(QStringLiteral("Registros das NF-e"));
    IBQ_CONSULTA_MOV_NFE.objectName = QStringLiteral("IBQ_CONSULTA_MOV_NFE");
    IBQ_CONSULTA_MOV_NFE.setSql(exchange::SqlRegistroNFe());
    declaraCamposRegistroNFe(IBQ_CONSULTA_MOV_NFE);

    auto* ficha = new QWidget;
    auto* v = new QVBoxLayout(ficha);
    auto* form = new QFormLayout;
    auto* binder = new platform::ui::FieldBinder(dsPadrao, this);
    for (const ColunaRegistroNFe& c : kColunasRegistroNFe) {
        auto* e = new QLineEdit;
        e->setObjectName(QStringLiteral("edt") + QString::fromLatin1(c.campo));
        e->setReadOnly(true);
        campos << e;
        form->addRow(QString::fromUtf8(c.rotulo), e);
        binder->bind(e, QString::fromLatin1(c.campo));
    }
    campos.first()->setMaximumWidth(120);
    v->addLayout(form);
    btnRecuperar = new QPushButton(QStringLiteral("NF-e que Precisam ser &Recuperadas"));
    btnRecuperar->setObjectName(QStringLiteral("btnRecuperar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnRecuperar);
    v->addLayout(botoes);
    v->addStretch(1);
    pc->addTab(ficha, QStringLiteral("Ficha"));
    DBGrid1 = montaTabela(QStringLiteral("Tabela"), [this] { ExibeFicha(); });
    connect(btnRecuperar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnRecuperarClick(); }); });
    // Each page and each row keep the editing buttons hidden.
    // After the toolbar has followed the page or the row.
    const auto oculta = [this] { QTimer::singleShot(0, this, [this] { OcultarBotoesEdicao(); }); };
    connect(pc, &QTabWidget::currentChanged, this, oculta);
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, oculta);
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, oculta);
    resize(640, 560);
}

TfrmConsultarRegistroNFe::~TfrmConsultarRegistroNFe() = default;

void TfrmConsultarRegistroNFe::FormShow()
{
    NomeDataSet = &IBQ_CONSULTA_MOV_NFE;
    TfrmCadastroPadrao::FormShow();
    OcultarBotoesEdicao();
}

void TfrmConsultarRegistroNFe::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    OcultarBotoesEdicao();
}

void TfrmConsultarRegistroNFe::OcultarBotoesEdicao()
{
    incluir = false;
    alterar = false;
    excluir = false;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttEditar, mw->bttExcluir, mw->bttCancelar}) {
        b->setEnabled(false);
        b->hide();
    }
}

void TfrmConsultarRegistroNFe::btnRecuperarClick()
{
    IBQ_CONSULTA_MOV_NFE.close();
    IBQ_CONSULTA_MOV_NFE.setSql(exchange::SqlRecuperacaoNFe());
    IBQ_CONSULTA_MOV_NFE.open();
    if (TfrmClassePrincipal* mw = principal())
        mw->TotalRegistros();
    OcultarBotoesEdicao();
}

// --- Planilha de XML de NF-e Não Encontrados -------------------------------------------------------

TfrmGerarPlanilhaXMLNFeNaoEncontrado::TfrmGerarPlanilhaXMLNFeNaoEncontrado(QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmGerarPlanilhaXMLNFeNaoEncontrado"));
    setWindowTitle(QStringLiteral("Planilha de XML de NF-e Não Encontrados"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    pcParametros = new QTabWidget(area);
    pcParametros->setObjectName(QStringLiteral("pcParametros"));
    layout->addWidget(pcParametros);

    auto* geral = new QWidget;
    auto* form = new QFormLayout(geral);
    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit;
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit;
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* a = new QLabel(QStringLiteral("a"));
    a->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(a);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* lblPeriodo = new QLabel(QStringLiteral("&Período de"));
    lblPeriodo->setBuddy(dtInicial);
    form->addRow(lblPeriodo, periodo);
    lkNossaEmpresa = new QComboBox;
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    lkNossaEmpresa->setMinimumWidth(300);
    auto* lblEmpresa = new QLabel(QStringLiteral("&Nossa Zodurad"));
    lblEmpresa->setBuddy(lkNossaEmpresa);
    form->addRow(lblEmpresa, lkNossaEmpresa);
    auto* explicacao = new QLabel(QStringLiteral("Esta rotina irá gerar uma planilha com a chave de acesso das NF-e que não foram "
                                                 "encontrados os arquivos XML nas pastas de backup."));
    explicacao->setWordWrap(true);
    form->addRow(explicacao);
    pcParametros->addTab(geral, QStringLiteral("&1.Parâmetros Gerais"));

    auto* outras = new QWidget;
    auto* form2 = new QFormLayout(outras);
    edtNomeRelatorio = new QLineEdit(QStringLiteral(" XML de NF-e Não Encontrados"));
    edtNomeRelatorio->setObjectName(QStringLiteral("edtNomeRelatorio"));
    auto* lblNome = new QLabel(QStringLiteral("Nome da &Planilha"));
    lblNome->setBuddy(edtNomeRelatorio);
    form2->addRow(lblNome, edtNomeRelatorio);
    pcParametros->addTab(outras, QStringLiteral("&2.Outras Opções"));

    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { GerarPlanilha(); }); });
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkNossaEmpresa);
    setTabOrder(lkNossaEmpresa, edtNomeRelatorio);
    setTabOrder(edtNomeRelatorio, btnConfirmar);
    resize(560, 260);
}

void TfrmGerarPlanilhaXMLNFeNaoEncontrado::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    pcParametros->setCurrentIndex(0);
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
    const QDate hoje = shared::hoje();
    dtInicial->setDate(QDate(hoje.year() - 5, 1, 1));
    dtFinal->setDate(hoje);
    dtInicial->setFocus();
}

bool TfrmGerarPlanilhaXMLNFeNaoEncontrado::GerarPlanilha()
{
    const QString nome = edtNomeRelatorio->text().trimmed();
    it_sNomeArquivo = exchange::ArquivoPlanilhaXMLNFe(nome);
    const QString pasta = QFileInfo(it_sNomeArquivo).absolutePath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    if (QFileInfo::exists(it_sNomeArquivo) && !QFile::remove(it_sNomeArquivo)) {
        platform::ui::messageBox(QStringLiteral("Não foi possivel deletar o arquivo ") + nome + QStringLiteral("\r")
                                     + QStringLiteral("Feche este arquivo caso esteja em uso."),
                                 Icon::Warning, platform::ui::Ok, kAvisoRegistroNFe);
        return false;
    }
    MostraProgresso();
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a planilha ..."), QStringLiteral("Aguarde o processamento..."),
                    0, 0);
    struct FechaProgressoPlanilha {
        ~FechaProgressoPlanilha() { FechaProgresso(); }
    } fechaProgresso;
    int lidas = 0;
    const QList<exchange::NFeSemXML> linhas = exchange::NFeSemXMLBackup(shared::mainConnection().IBTransaction, dtInicial->date(),
                                                                       dtFinal->date(), lkNossaEmpresa->currentData().toInt(), &lidas);
    try {
        exchange::GravaPlanilhaXMLNFe(it_sNomeArquivo, nome, linhas);
    } catch (const std::exception&) {
        platform::ui::messageBox(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\rprograma Excel "
                                                "instalado nesta máquina."),
                                 Icon::Warning, platform::ui::Ok, kAvisoRegistroNFe);
        return false;
    }
    if (lidas == 0) {
        platform::ui::messageBox(QStringLiteral("Nenhum Registro Encontrado"), Icon::Warning, platform::ui::Ok, kAvisoRegistroNFe);
        return false;
    }
    shared::entregaPlanilha(it_sNomeArquivo,
                            QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: ")
                                + QDir::toNativeSeparators(it_sNomeArquivo),
                            Icon::Warning, kAvisoRegistroNFe);
    return true;
}

// --- Copiar XML p/ Área de Trabalho ------------------------------------------------------------------

TfrmOpcoesArquivoXMLNF::TfrmOpcoesArquivoXMLNF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpcoesArquivoXMLNF"));
    setWindowTitle(QStringLiteral("Copiar XML p/ Área de Trabalho"));
    auto* v = new QVBoxLayout(this);
    lblTitulo = new QLabel;
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setWordWrap(true);
    lblTitulo->setMinimumHeight(80);
    v->addWidget(lblTitulo);
    auto* botoes = new QHBoxLayout;
    btnAbrirXML = new QPushButton(QStringLiteral("Abrir o &XML"));
    btnAbrirXML->setObjectName(QStringLiteral("btnAbrirXML"));
    btnAbrirPasta = new QPushButton(QStringLiteral("Abrir a &pasta"));
    btnAbrirPasta->setObjectName(QStringLiteral("btnAbrirPasta"));
    btnEncerrar = new QPushButton(QStringLiteral("&Encerrar"));
    btnEncerrar->setObjectName(QStringLiteral("btnEncerrar"));
    for (QPushButton* b : {btnAbrirXML, btnAbrirPasta, btnEncerrar})
        botoes->addWidget(b);
    v->addLayout(botoes);
    connect(btnAbrirXML, &QPushButton::clicked, this, [this] {
        if (!it_sArquivoXMLDesktop.isEmpty())
            shared::openDesktopUrl(QUrl::fromLocalFile(it_sArquivoXMLDesktop));
    });
    connect(btnAbrirPasta, &QPushButton::clicked, this, [this] {
        if (!it_sArquivoXMLDesktop.isEmpty())
            shared::openDesktopUrl(QUrl::fromLocalFile(QFileInfo(it_sArquivoXMLDesktop).absolutePath()));
    });
    connect(btnEncerrar, &QPushButton::clicked, this, &QDialog::accept);
    resize(520, 170);
}

void TfrmOpcoesArquivoXMLNF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (exibido_)
        return;
    exibido_ = true;
    if (it_sArquivoXML.isEmpty())
        it_sArquivoXML = property("caminho").toString();
    ExibirResultadoCopia();
    btnEncerrar->setFocus();
}

void TfrmOpcoesArquivoXMLNF::ExibirResultadoCopia()
{
    it_sArquivoXMLDesktop = CopiarXMLAreaTrabalho(it_sArquivoXML, false);
    if (!it_sArquivoXMLDesktop.isEmpty())
        lblTitulo->setText(QStringLiteral("O arquivo foi copiado com sucesso. \n\nPasta: ")
                           + QDir::toNativeSeparators(QFileInfo(it_sArquivoXMLDesktop).absolutePath()) + QStringLiteral("\n")
                           + QStringLiteral("Arquivo: ") + QFileInfo(it_sArquivoXML).fileName());
    else
        lblTitulo->setText(QStringLiteral("O arquivo não encontrado."));
    lblTitulo->repaint();
}

namespace exchange::forms {

void installFerramentasNFe()
{
    shell::registerForm(QStringLiteral("TfrmConsultarRegistroNFe"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarRegistroNFe(parent); });
    shell::registerForm(QStringLiteral("TfrmGerarPlanilhaXMLNFeNaoEncontrado"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarPlanilhaXMLNFeNaoEncontrado(parent); });
    shell::registerForm(QStringLiteral("TfrmOpcoesArquivoXMLNF"),
                        [](QWidget* parent) -> QWidget* { return new TfrmOpcoesArquivoXMLNF(parent); });
}

}  // namespace exchange::forms
