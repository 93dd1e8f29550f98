#include "products/forms/UnFotoAnexoProdutoAbas.h"

#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::db::DataSet;
using products::TipoRisco;

namespace {

QLabel* fotoAbaImagem(QWidget* pai, const char* nome, const QSize& tamanho)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setFixedSize(tamanho);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

void fotoAbaMostraImagem(QLabel* l, const QString& arquivo)
{
    const QPixmap p = arquivo.isEmpty() ? QPixmap() : QPixmap(arquivo);
    if (p.isNull())
        l->clear();
    else
        l->setPixmap(p.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QTableWidget* fotoAbaLista(QWidget* pai, const char* nome, const QString& titulo)
{
    auto* g = new QTableWidget(0, 1, pai);
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels({titulo});
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->setVisible(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

}  // namespace

TfraFotoAnexoProduto::TfraFotoAnexoProduto(QWidget* anexos, QWidget* riscos, platform::db::DataSource* fonte,
                                           QObject* parent)
    : QObject(parent), fonte_(fonte)
{
    if (anexos && anexos->layout()) {
        auto* linha = new QHBoxLayout;
        auto* botoes = new QVBoxLayout;
        btnSelecionarAnexo = shell::forms::botaoNomeado(QStringLiteral("btnSelecionarAnexo"),
                                                        QStringLiteral("Selecionar Documento Anexo"), anexos);
        btnConsultarAnexo = shell::forms::botaoNomeado(QStringLiteral("btnConsultarAnexo"),
                                                       QStringLiteral("Consultar Documento / Site"), anexos);
        btnIncluirFoto = shell::forms::botaoNomeado(QStringLiteral("btnIncluirFoto"), QStringLiteral("Incluir Foto"), anexos);
        btnMostrarFotoAnexo = shell::forms::botaoNomeado(QStringLiteral("btnMostrarFotoAnexo"), QStringLiteral("Mostrar Foto"),
                                                         anexos);
        for (QPushButton* b : {btnSelecionarAnexo, btnConsultarAnexo, btnIncluirFoto, btnMostrarFotoAnexo})
            botoes->addWidget(b);
        botoes->addStretch();
        imgFoto = fotoAbaImagem(anexos, "imgFoto", QSize(220, 165));
        linha->addLayout(botoes);
        linha->addWidget(imgFoto);
        linha->addStretch();
        static_cast<QBoxLayout*>(anexos->layout())->addLayout(linha);
        shell::forms::aoClicar(this, btnSelecionarAnexo, [this, anexos] {
            const QString arquivo = QFileDialog::getOpenFileName(anexos->window(), QStringLiteral("Selecionar Documento Anexo"));
            if (!arquivo.isEmpty())
                SelecionaAnexo(arquivo);
        });
        shell::forms::aoClicar(this, btnConsultarAnexo, [this] { ConsultaAnexo(); });
        shell::forms::aoClicar(this, btnIncluirFoto, [this, anexos] {
            const QString arquivo = QFileDialog::getOpenFileName(
                anexos->window(), QStringLiteral("Indique o arquivo de imagem do produto"), QString(),
                QStringLiteral("All (*.jpg *.jpeg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
            if (!arquivo.isEmpty())
                IncluiFoto(arquivo);
        });
        shell::forms::aoClicar(this, btnMostrarFotoAnexo, [this] { MostrarFoto(); });
    }
    if (riscos && riscos->layout()) {
        auto* grade = new QGridLayout;
        grdRiscos = fotoAbaLista(riscos, "grdSinalizacoesRisco", QStringLiteral("Sinalizações de Risco"));
        grdEPIs = fotoAbaLista(riscos, "grdEPIs", QStringLiteral("EPIs"));
        imgRisco = fotoAbaImagem(riscos, "imgSinalizacaoRisco", QSize(140, 140));
        imgEPI = fotoAbaImagem(riscos, "imgEPI", QSize(140, 140));
        btnIncluirRisco = shell::forms::botaoNomeado(QStringLiteral("btnIncluirSinalizacaoRisco"), QStringLiteral("Incluir (4)"), riscos);
        btnExcluirRisco = shell::forms::botaoNomeado(QStringLiteral("btnExcluirSinalizacaoRisco"), QStringLiteral("Excluir (4)"), riscos);
        btnIncluirEPI = shell::forms::botaoNomeado(QStringLiteral("btnIncluirEPI"), QStringLiteral("Incluir (5)"), riscos);
        btnExcluirEPI = shell::forms::botaoNomeado(QStringLiteral("btnExcluirEPI"), QStringLiteral("Excluir (5)"), riscos);
        auto* b1 = new QHBoxLayout;
        b1->addWidget(btnIncluirRisco);
        b1->addWidget(btnExcluirRisco);
        b1->addStretch();
        auto* b2 = new QHBoxLayout;
        b2->addWidget(btnIncluirEPI);
        b2->addWidget(btnExcluirEPI);
        b2->addStretch();
        grade->addWidget(grdRiscos, 0, 0);
        grade->addWidget(imgRisco, 0, 1, Qt::AlignTop);
        grade->addLayout(b1, 1, 0);
        grade->addWidget(grdEPIs, 2, 0);
        grade->addWidget(imgEPI, 2, 1, Qt::AlignTop);
        grade->addLayout(b2, 3, 0);
        static_cast<QBoxLayout*>(riscos->layout())->addLayout(grade, 1);
        connect(grdRiscos, &QTableWidget::cellClicked, this, [this](int linha) {
            fotoAbaMostraImagem(imgRisco, grdRiscos->item(linha, 0)->data(Qt::UserRole + 1).toString());
        });
        connect(grdEPIs, &QTableWidget::cellClicked, this, [this](int linha) {
            fotoAbaMostraImagem(imgEPI, grdEPIs->item(linha, 0)->data(Qt::UserRole + 1).toString());
        });
        for (auto [incluir, tipo] : {std::pair{btnIncluirRisco, TipoRisco::Sinalizacao}, std::pair{btnIncluirEPI, TipoRisco::EPI}})
            shell::forms::aoClicar(this, incluir, [this, riscos, tipo] {
                if (idProduto() < 1)
                    return;
                TfrmIncluirRiscoProduto f(tipo, idProduto(), riscos->window());
                f.exec();
                atualizaLista(tipo);
            });
        shell::forms::aoClicar(this, btnExcluirRisco, [this] { ExcluiItem(TipoRisco::Sinalizacao); });
        shell::forms::aoClicar(this, btnExcluirEPI, [this] { ExcluiItem(TipoRisco::EPI); });
    }
}

int TfraFotoAnexoProduto::idProduto() const
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_PRODUTO")).toInt() : 0;
}

QString TfraFotoAnexoProduto::codigo() const
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("CD_PRODUTO")).toString().trimmed()
                                                : QString();
}

bool TfraFotoAnexoProduto::ExibeFoto() const
{
    return !products::ArquivoFotoProduto(products::PastaFotosProdutos(), codigo()).isEmpty();
}

void TfraFotoAnexoProduto::mostra()
{
    const QString arquivo = products::ArquivoFotoProduto(products::PastaFotosProdutos(), codigo());
    exibeImagem_ = !arquivo.isEmpty();
    if (imgFoto)
        fotoAbaMostraImagem(imgFoto, arquivo);
    if (btnMostrarFotoAnexo)
        btnMostrarFotoAnexo->setEnabled(!codigo().isEmpty());
    if (grdRiscos) {
        atualizaLista(TipoRisco::Sinalizacao);
        atualizaLista(TipoRisco::EPI);
    }
}

void TfraFotoAnexoProduto::MostrarFoto()
{
    if (idProduto() < 1 || !ExibeFoto())
        return;
    TfrmFotoProduto f(imgFoto ? imgFoto->window() : nullptr);
    f.mostra(codigo());
    f.exec();
}

void TfraFotoAnexoProduto::IncluiFoto(const QString& arquivo)
{
    QImageReader leitor(arquivo);
    leitor.setFormat("jpeg");
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        platform::ui::refuse(QStringLiteral("A imagem escolhida não é um arquivo JPEG válido!"), platform::ui::Icon::Error);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    products::GravaFotoProduto(products::PastaFotosProdutos(), codigo(), jpeg);
    mostra();
}

void TfraFotoAnexoProduto::SelecionaAnexo(const QString& arquivo)
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    if (!ds || !ds->active() || (ds->isEmpty() && ds->state() != platform::db::DataSetState::Insert))
        return;
    if (ds->state() == platform::db::DataSetState::Browse)
        ds->edit();
    ds->setFieldValue(QStringLiteral("NM_WEB_SITE"), arquivo.left(200));
}

void TfraFotoAnexoProduto::ConsultaAnexo()
{
    DataSet* ds = fonte_ ? fonte_->dataSet() : nullptr;
    const QString anexo = ds && ds->active() ? ds->fieldValue(QStringLiteral("NM_WEB_SITE")).toString().trimmed() : QString();
    if (anexo.isEmpty())
        return;
    const std::optional<QUrl> url = products::EnderecoAnexoProduto(anexo);
    if (!url)
        platform::ui::refuse(QStringLiteral("O Documento Anexo deve ser um endereço http(s) ou um arquivo existente que não "
                                            "seja um programa"));
    QDesktopServices::openUrl(*url);
}

void TfraFotoAnexoProduto::atualizaLista(TipoRisco tipo)
{
    QTableWidget* g = tipo == TipoRisco::EPI ? grdEPIs : grdRiscos;
    QLabel* img = tipo == TipoRisco::EPI ? imgEPI : imgRisco;
    const int id = idProduto();
    const auto itens = id > 0 ? products::ItensRiscoProduto(shared::mainConnection().IBTransaction, tipo, id)
                              : std::vector<products::ItemRiscoProduto>{};
    g->setRowCount(int(itens.size()));
    for (int i = 0; i < int(itens.size()); ++i) {
        auto* item = new QTableWidgetItem(itens[size_t(i)].nome);
        item->setData(Qt::UserRole, itens[size_t(i)].id);
        item->setData(Qt::UserRole + 1, itens[size_t(i)].imagem);
        g->setItem(i, 0, item);
    }
    if (!itens.empty())
        g->selectRow(0);
    fotoAbaMostraImagem(img, itens.empty() ? QString() : itens.front().imagem);
    const bool epi = tipo == TipoRisco::EPI;
    shell::forms::habilitaPorDireito(epi ? btnIncluirEPI : btnIncluirRisco, id >= 1);
    shell::forms::habilitaPorDireito(epi ? btnExcluirEPI : btnExcluirRisco, id >= 1);
}

void TfraFotoAnexoProduto::pc_AtualizarGridSinalizacaoRiscoProduto() { atualizaLista(TipoRisco::Sinalizacao); }
void TfraFotoAnexoProduto::pc_AtualizarGridEPIProduto() { atualizaLista(TipoRisco::EPI); }

void TfraFotoAnexoProduto::ExcluiItem(TipoRisco tipo)
{
    QTableWidget* g = tipo == TipoRisco::EPI ? grdEPIs : grdRiscos;
    const int linha = g->currentRow();
    if (idProduto() < 1 || linha < 0 || !g->item(linha, 0))
        return;
    const QString pergunta = tipo == TipoRisco::EPI ? QStringLiteral("Deseja excluir este EPI do produto?")
                                                    : QStringLiteral("Deseja excluir esta sinalização de risco do produto?");
    if (platform::ui::messageBox(pergunta, platform::ui::Icon::Information, platform::ui::Yes | platform::ui::No) !=
        platform::ui::Yes)
        return;
    products::ExcluiRiscoProduto(shared::mainConnection().IBTransaction, tipo, idProduto(),
                                 g->item(linha, 0)->data(Qt::UserRole).toInt());
    atualizaLista(tipo);
}

TfrmFotoProduto::TfrmFotoProduto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFotoProduto"));
    setWindowTitle(QStringLiteral("Foto do Produto"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    imgFoto = new QLabel(this);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setVisible(false);
    l->addWidget(imgFoto);
    resize(240, 120);
}

void TfrmFotoProduto::mostra(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return;
    setWindowTitle(codigo.trimmed() + QStringLiteral(".JPG"));
    const QString arquivo = products::ArquivoFotoProduto(products::PastaFotosProdutos(), codigo);
    if (arquivo.isEmpty())
        return;
    const QPixmap p(arquivo);
    if (p.isNull()) {
        platform::ui::showInfo(QStringLiteral("A imagem deste Produto não é um arquivo válido!"));
        return;
    }
    imgFoto->setPixmap(p);
    imgFoto->setVisible(true);
    resize(p.size());
}

TfrmIncluirRiscoProduto::TfrmIncluirRiscoProduto(TipoRisco tipo, int idProduto, QWidget* parent)
    : QDialog(parent), tipo_(tipo), idProduto_(idProduto)
{
    setObjectName(tipo == TipoRisco::EPI ? QStringLiteral("frmIncluirEPIProduto") : QStringLiteral("frmIncluirSinalizacaoRiscoProduto"));
    setWindowTitle(tipo == TipoRisco::EPI ? QStringLiteral("Incluir EPI do Produto")
                                          : QStringLiteral("Incluir Sinalização de Risco do Produto"));
    resize(420, 360);
    auto* l = new QVBoxLayout(this);
    auto* rotulo = new QLabel(tipo == TipoRisco::EPI ? QStringLiteral("&EPI") : QStringLiteral("&Sinalização de Risco"), this);
    l->addWidget(rotulo);
    lstItens = new QListWidget(this);
    lstItens->setObjectName(QStringLiteral("lstItens"));
    rotulo->setBuddy(lstItens);
    for (const auto& i : products::ItensRiscoDisponiveis(shared::mainConnection().IBTransaction, tipo, idProduto)) {
        auto* item = new QListWidgetItem(i.nome, lstItens);
        item->setData(Qt::UserRole, i.id);
    }
    if (lstItens->count() > 0)
        lstItens->setCurrentRow(0);
    l->addWidget(lstItens, 1);
    auto* botoes = new QDialogButtonBox(this);
    btnIncluir = botoes->addButton(QStringLiteral("&Incluir"), QDialogButtonBox::AcceptRole);
    btnIncluir->setObjectName(QStringLiteral("btnIncluir"));
    botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    l->addWidget(botoes);
    shell::forms::aoClicar(this, btnIncluir, [this] { incluir(); });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The double click is the button's way in: nothing while the button is off.
    connect(lstItens, &QListWidget::itemDoubleClicked, btnIncluir, &QAbstractButton::click);
}

void TfrmIncluirRiscoProduto::incluir()
{
    QListWidgetItem* item = lstItens->currentItem();
    if (!item)
        platform::ui::refuse(tipo_ == TipoRisco::EPI ? QStringLiteral("Informe a EPI do Produto")
                                                      : QStringLiteral("Informe a Sinalização de Risco do Produto"),
                             platform::ui::Icon::Error);
    products::IncluiRiscoProduto(shared::mainConnection().IBTransaction, tipo_, idProduto_, item->data(Qt::UserRole).toInt());
    accept();
}
