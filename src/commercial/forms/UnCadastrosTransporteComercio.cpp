#include "commercial/forms/UnCadastrosTransporteComercio.h"
#include "data/UnCamposLista.h"

#include "commercial/UnChancelaModalidade.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::db::DataSet;

TfrmCadastroSimplesComercio::TfrmCadastroSimplesComercio(const QString& nome, const QString& titulo,
                                                         std::function<DataSet*()> dados, QWidget* parent)
    : TfrmCadastroPadrao(parent), dados_(std::move(dados))
{
    setObjectName(nome);
    setWindowTitle(titulo);
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    ficha_ = new QWidget;
    ficha_->setObjectName(QStringLiteral("TabSheet1"));
    auto* v = new QVBoxLayout(ficha_);
    form_ = new QFormLayout;
    v->addLayout(form_);
    v->addStretch();
    pc->addTab(ficha_, QStringLiteral("Ficha"));
    DBGrid1 = montaTabela();
    // A lookup without value shows its empty choice ("<Nenhum>").
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { mostraVazias(); });
}

void TfrmCadastroSimplesComercio::mostraVazias()
{
    for (QComboBox* c : ficha_->findChildren<QComboBox*>())
        if (c->currentIndex() < 0 && c->count() > 0 && !c->itemData(0).isValid()) {
            const QSignalBlocker b(c);
            c->setCurrentIndex(0);
        }
}

QLineEdit* TfrmCadastroSimplesComercio::texto(const char* nome, const char* campo, const QString& rotulo, int tamanho)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    auto* l = new QLabel(rotulo);
    l->setBuddy(e);
    form_->addRow(l, e);
    binder_->bind(e, QLatin1String(campo));
    return e;
}

QComboBox* TfrmCadastroSimplesComercio::lista(const char* nome, const char* campo, const QString& rotulo, const char* listaLookUp,
                                              const QString& vazio)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(30);
    c->setProperty("listaLookUp", QLatin1String(listaLookUp));
    c->setProperty("vazio", vazio);
    auto* l = new QLabel(rotulo);
    l->setBuddy(c);
    form_->addRow(l, c);
    binder_->bind(c, QLatin1String(campo));
    return c;
}

void TfrmCadastroSimplesComercio::FormShow()
{
    NomeDataSet = dados_ ? dados_() : nullptr;
    for (QComboBox* c : ficha_->findChildren<QComboBox*>())
        if (c->property("listaLookUp").isValid())
            data::forms::encheListaLookUp(c, c->property("listaLookUp").toString(), c->property("vazio").toString());
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso()) {
        binder_->refresh();
        mostraVazias();
    }
}

TfrmSituacaoDocumento::TfrmSituacaoDocumento(QWidget* parent)
    : TfrmCadastroSimplesComercio(QStringLiteral("frmSituacaoDocumento"), QStringLiteral("Fases do Processo Comercial"),
                                  [] { return dmProdutos ? &dmProdutos->IBQ_Situacao_Orcamento : nullptr; }, parent)
{
    DBEdit1 = texto("DBEdit1", "DS_SITUACAO_ORCAMENTO", QStringLiteral("&Fase do Processo"), 20);
    const struct {
        const char* nome;
        const char* campo;
        const char* rotulo;
    } flags[] = {{"ckPagarComissao", "ST_PAGAR_COMISSAO", "Autorizado o pagto de comissão de venda"},
                 {"ckLiberado", "ST_LIBERADO_COMERCIAL", "Operação liberada pelo depto comercial"},
                 {"ckBloquear", "ST_NAO_PERMITE_EDITAR_DOC", "Bloquear a edição do documento"},
                 {"ckReservar", "ST_RESERVAR_ESTOQUE", "Reservar estoque dos produtos"}};
    for (const auto& f : flags) {
        auto* c = new QCheckBox(QString::fromUtf8(f.rotulo));
        c->setObjectName(QLatin1String(f.nome));
        form_->addRow(QString(), c);
        binder()->bind(c, QLatin1String(f.campo));
    }
    lkDepartamento = lista("lkDepartamento", "ID_DEPTO_EMPRESA", QStringLiteral("&Gerar pendência no depto"), "IBQ_PendenciaDepto",
                           QStringLiteral("<Nenhum>"));
    resize(560, 300);
}

void TfrmSituacaoDocumento::FormActivate()
{
    TfrmCadastroSimplesComercio::FormActivate();
    data::forms::encheListaLookUp(lkDepartamento, QStringLiteral("IBQ_PendenciaDepto"), QStringLiteral("<Nenhum>"));
    binder()->refresh();
    mostraVazias();
}

TfrmTabelaFrete::TfrmTabelaFrete(QWidget* parent)
    : TfrmCadastroSimplesComercio(QStringLiteral("frmTabelaFrete"), QStringLiteral("Tabelas de Frete"),
                                  [] { return DmDezeridi ? &DmDezeridi->IBQ_TabelaFrete : nullptr; }, parent)
{
    texto("DBEdit1", "DS_FRETE", QStringLiteral("&Descrição do Frete:"), 0);
    texto("DBEdit2", "VL_FRETE", QStringLiteral("&Valor do Frete:"), 0)->setAlignment(Qt::AlignRight);
    resize(480, 180);
}

TfrmMotivoCancelamento::TfrmMotivoCancelamento(QWidget* parent)
    : TfrmCadastroSimplesComercio(QStringLiteral("frmMotivoCancelamento"), QStringLiteral("Motivos de Cancelamento"),
                                  [] { return DmDezeridi ? &DmDezeridi->IBQ_MotivoCancelamento : nullptr; }, parent)
{
    DBEdit1 = texto("DBEdit1", "DS_OPCAO_TABELA", QStringLiteral("&Motivo do Cancelamento"), 0);
    DBEdit1->setMinimumWidth(380);
    resize(560, 160);
}

TfrmModalidadeTransporte::TfrmModalidadeTransporte(QWidget* parent)
    : TfrmCadastroSimplesComercio(QStringLiteral("frmModalidadeTransporte"), QStringLiteral("Modalidades de Transporte"),
                                  [] { return DmDezeridi ? &DmDezeridi->IBQ_ModalidadeTransporte : nullptr; }, parent)
{
    texto("DBEdit1", "NM_MODALIDADE", QStringLiteral("&Nome da Modalidade"), 30);
    lkTransportador = lista("lkTransportador", "ID_TRANSPORTADOR", QStringLiteral("&Transportador"), "IBQ_Transportador", QString());
    auto* codigo = new QGroupBox(QStringLiteral("Código de Rastreamento"));
    auto* g = new QFormLayout(codigo);
    const auto campo = [&](const char* nome, const char* coluna, const char* rotulo, int tamanho, bool numero) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(tamanho);
        if (numero)
            e->setValidator(new QIntValidator(0, 99999999, e));
        g->addRow(QString::fromUtf8(rotulo), e);
        binder()->bind(e, QLatin1String(coluna));
    };
    campo("DBEdit2", "CD_PREFIXO", "Prefixo", 2, false);
    campo("DBEdit3", "NO_PROXIMO_NUMERO", "Próximo Nº", 8, true);
    campo("DBEdit4", "CD_SUFIXO", "Sufixo", 2, false);
    campo("DBEdit5", "NO_MAXIMO", "Nº Máximo", 8, true);
    form_->addRow(codigo);
    auto* chancela = new QGroupBox(QStringLiteral("Chancela para Etiqueta de Transporte"));
    auto* lc = new QHBoxLayout(chancela);
    imgChancela = new QLabel;
    imgChancela->setObjectName(QStringLiteral("imgChancela"));
    imgChancela->setFixedSize(160, 120);
    imgChancela->setFrameShape(QFrame::Box);
    imgChancela->setScaledContents(true);
    btnIncluirImagem = new QPushButton(QStringLiteral("&Incluir Imagem"));
    btnIncluirImagem->setObjectName(QStringLiteral("btnIncluirImagem"));
    lc->addWidget(imgChancela);
    lc->addWidget(btnIncluirImagem, 0, Qt::AlignBottom);
    lc->addStretch();
    form_->addRow(chancela);
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            CarregaChancela();
    });
    connect(btnIncluirImagem, &QPushButton::clicked, this, [this] {
        const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Indique o arquivo de imagem do produto"), QString(),
                                                             QStringLiteral("Imagens JPEG (*.jpg *.jpeg)"));
        if (!arquivo.isEmpty())
            GravaChancela(arquivo);
    });
    resize(560, 480);
}

void TfrmModalidadeTransporte::FormActivate()
{
    TfrmCadastroSimplesComercio::FormActivate();
    data::forms::encheListaLookUp(lkTransportador, QStringLiteral("IBQ_Transportador"));
    if (DmDezeridi)
        data::reabreCamposLista(DmDezeridi->IBQ_ModalidadeTransporte,
                                {{"NM_TRANSPORTADOR", "ID_TRANSPORTADOR", "IBQ_Transportador"}});
    binder()->refresh();
    CarregaChancela();
}

void TfrmModalidadeTransporte::CarregaChancela()
{
    DataSet* ds = dsPadrao->dataSet();
    const int id = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).asInteger() : 0;
    const QString arquivo = commercial::ArquivoChancelaModalidade(id);
    imgChancela->clear();
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    QImage imagem;
    if (!imagem.load(arquivo)) {
        platform::ui::showWarning(QStringLiteral("Esta imagem não é um arquivo válido!"));
        return;
    }
    imgChancela->setPixmap(QPixmap::fromImage(imagem));
}

void TfrmModalidadeTransporte::GravaChancela(const QString& arquivo)
{
    DataSet* ds = dsPadrao->dataSet();
    const int id = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).asInteger() : 0;
    const QString destino = commercial::ArquivoChancelaModalidade(id);
    QImage imagem;
    if (destino.isEmpty() || !imagem.load(arquivo)) {
        platform::ui::showWarning(QStringLiteral("Esta imagem não é um arquivo válido!"));
        return;
    }
    if (!imagem.save(destino, "JPG")) {
        platform::ui::showWarning(QStringLiteral("Não foi possível gravar a imagem em ") + destino);
        return;
    }
    CarregaChancela();
}

TfrmCadastroModosSolicitacao::TfrmCadastroModosSolicitacao(QWidget* parent)
    : TfrmCadastroSimplesComercio(QStringLiteral("frmCadastroModosSolicitacao"), QStringLiteral("Modos de Solicitação"),
                                  [] { return DmDezeridi ? &DmDezeridi->IBQ_ModoSolicitacao : nullptr; }, parent)
{
    texto("DBEdit1", "DS_SOLICITACAO", QStringLiteral("&Modo de Solicitação"), 15);
    resize(420, 150);
}

namespace commercial::forms {

void installCadastrosTransporteComercio()
{
    shell::registerForm(QStringLiteral("TfrmSituacaoDocumento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmSituacaoDocumento(parent); });
    shell::registerForm(QStringLiteral("TfrmTabelaFrete"), [](QWidget* parent) -> QWidget* { return new TfrmTabelaFrete(parent); });
    shell::registerForm(QStringLiteral("TfrmMotivoCancelamento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmMotivoCancelamento(parent); });
    shell::registerForm(QStringLiteral("TfrmModalidadeTransporte"),
                        [](QWidget* parent) -> QWidget* { return new TfrmModalidadeTransporte(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroModosSolicitacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroModosSolicitacao(parent); });
}

}  // namespace commercial::forms
