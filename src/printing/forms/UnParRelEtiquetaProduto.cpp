#include "printing/forms/UnParRelEtiquetaProduto.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "data/forms/ListaLookUpTela.h"
#include "printing/UnEtiquetasTermicas.h"
#include "printing/forms/UnMolduraImpressao.h"
#include "shell/UnExecutarInstrucaoSQL.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSignalBlocker>
#include <algorithm>
#include <deque>
#include <utility>

namespace printing::forms {

using platform::report::Band;
using platform::report::BandKind;
using platform::report::ImageFit;

namespace {

// Label positions filled left to right by a loop band printed once per row
// (per page for the shelf cards): a position stays blank while positions
// are skipped and after the last label; the counters restart each time the
// report is laid out, so preview and print give the same sheet.
class FolhaEtiquetas : public ParteLayout {
protected:
    FolhaEtiquetas(int quantidade, int saltar) : quantidade_(quantidade), saltar_(saltar)
    {
        qr.title = QStringLiteral("Etiqueta de Produto");
        qr.source = &umaLinha();
        qr.beforePrint = [this] {
            restamSaltar_ = saltar_;
            impressas_ = 0;
        };
    }

    // One label of the row: its texts (emptied on a blank position) and
    // the other elements it shows only when filled.
    struct Posicao {
        std::vector<std::pair<platform::report::Element*, QString>> textos;
        std::vector<platform::report::Element*> outros;
        platform::report::Element& texto(Band& b, int x, int y, int w, int h, const QString& t)
        {
            auto& e = b.addText(x, y, w, h, QString());
            textos.push_back({&e, t});
            return e;
        }
        platform::report::Element& outro(platform::report::Element& e)
        {
            outros.push_back(&e);
            return e;
        }
    };

    // The row band, `porLinha` positions a row.
    Band& linha(int altura, int porLinha)
    {
        Band& b = qr.addBand(BandKind::Loop, altura);
        b.printCount = LinhasEtiquetas(quantidade_, saltar_, porLinha);
        b.beforePrint = [this](Band&) {
            for (Posicao& p : posicoes_) {
                bool preenche = false;
                if (restamSaltar_ >= 1)
                    --restamSaltar_;
                else if (impressas_ < quantidade_) {
                    preenche = true;
                    ++impressas_;
                }
                for (auto& [e, t] : p.textos)
                    e->text = preenche ? t : QString();
                for (platform::report::Element* e : p.outros)
                    e->visible = preenche;
            }
            return true;
        };
        return b;
    }
    Posicao& posicao() { return posicoes_.emplace_back(); }

    // The product photo of the code ("Produtos/<code>.JPG" of the shared
    // data folder); none leaves its box empty, a file that is no picture
    // is told and the labels print without it.
    static QImage foto(const QString& codigo)
    {
        bool invalida = false;
        QImage f = FotoProduto(codigo, &invalida);
        if (invalida)
            platform::ui::showInfo(QStringLiteral("A imagem deste Produto não é um arquivo válido!"));
        return f;
    }

private:
    std::deque<Posicao> posicoes_;
    int quantidade_, saltar_;
    int restamSaltar_ = 0, impressas_ = 0;
};

// Layouts 1 (A4) and 2 (210 x 305 mm): three labels a row with the
// company, the product text, the code, the price code and the bar code.
class FolhaEtiquetaProduto : public FolhaEtiquetas {
public:
    FolhaEtiquetaProduto(int modelo, const DadosEtiquetaProduto& d, int quantidade, int saltar,
                         const QString& empresaParametros)
        : FolhaEtiquetas(quantidade, saltar)
    {
        const bool folha2 = modelo == kEtiquetaFolha2a || modelo == kEtiquetaFolha2b;
        qr.page.rightMargin = 72;
        qr.page.bottomMargin = 0;
        qr.page.topMargin = modelo == kEtiquetaFolha1b ? 85 : modelo == kEtiquetaFolha2b ? 75 : 80;
        qr.page.leftMargin = modelo == kEtiquetaFolha2a ? 105 : modelo == kEtiquetaFolha2b ? 70 : 65;
        if (folha2)
            qr.page.length = 3050;
        Band& b = linha(folha2 ? 320 : 257, 3);
        const int colunas[2][3] = {{8, 669, 1336}, {16, 677, 1344}};
        QFont courier(QStringLiteral("Courier New"));
        courier.setPointSizeF(9);
        const QString empresa = folha2 ? empresaParametros : d.empresa;
        const QString preco = PrecoEtiquetaFolha(d.preco);
        for (int c = 0; c < 3; ++c) {
            const int x = colunas[folha2][c];
            Posicao& p = posicao();
            p.texto(b, x, folha2 ? 11 : 8, 609, 45, empresa).withSize(11).bold();
            const int topos[2][3] = {{50, 90, 130}, {61, 101, 140}};
            for (int l = 0; l < 3; ++l)
                p.texto(b, x, topos[folha2][l], 609, 40, d.produto.mid(31 * l, 31)).withFont(courier);
            if (folha2)
                p.texto(b, x, 180, 150, 40, d.produto.mid(93, 7)).withFont(courier);
            if (!d.codigo.isEmpty())
                p.texto(b, x, folha2 ? 225 : 172, 150, 35, d.codigo).withSize(7);
            if (!preco.isEmpty())
                p.texto(b, x, folha2 ? 259 : 212, 200, 42, preco).withSize(10);
            // Sized from the code, so a short one keeps its quiet zones
            // inside the box and off the texts beside it.
            if (!d.codigo.trimmed().isEmpty())
                p.outro(CodigoBarrasNaCaixa(b, x + 260, folha2 ? 200 : 172, 340, folha2 ? 103 : 80, d.codigo.trimmed()));
        }
    }
};

// Layout 3 (A4, top 24 mm, left 20 mm): two labels a row with the code,
// the location, the bar code, the photo and the whole product text.
class FolhaEtiquetaFoto : public FolhaEtiquetas {
public:
    FolhaEtiquetaFoto(const DadosEtiquetaProduto& d, int quantidade, int saltar) : FolhaEtiquetas(quantidade, saltar)
    {
        qr.page.leftMargin = 200;
        qr.page.topMargin = 240;
        Band& b = linha(524, 2);
        const QImage imagem = foto(d.codigo);
        for (const int x : {5, 849}) {
            Posicao& p = posicao();
            p.texto(b, x, 5, 380, 45, QStringLiteral("Código:"));
            p.texto(b, x, 63, 380, 50, d.codigo).withSize(10).bold();
            p.texto(b, x, 122, 380, 45, QStringLiteral("Local:"));
            p.texto(b, x, 177, 380, 50, d.local).withSize(10).bold();
            p.outro(CodigoBarrasNaCaixa(b, x, 235, 386, 103, d.codigo.trimmed()));
            p.outro(b.addImage(x + 402, 63, 376, 249)).withFit(ImageFit::Stretch).image = imagem;
            auto& texto = p.texto(b, x, 355, 781, 140, QString()).withSize(10).bold().wrap().align(Qt::AlignLeft | Qt::AlignTop);
            p.textos.back().second = TextoQueCabe(texto, d.produto);
        }
    }
};

// Layout 4, the shelf cards (A4, top 14 mm, left 18 mm): two cards a
// page, the second 150.3 mm under the first; photo, code, box quantity,
// location, bar code, product text and a ruled grid for the movements.
class CartoesPrateleira : public FolhaEtiquetas {
public:
    CartoesPrateleira(const DadosEtiquetaProduto& d, int quantidade, int saltar) : FolhaEtiquetas(quantidade, saltar)
    {
        qr.page.leftMargin = 180;
        qr.page.topMargin = 140;
        qr.page.rightMargin = 20;
        Band& b = linha(2720, 2);
        const QImage imagem = foto(d.codigo);
        QFont negrito10(QStringLiteral("Arial"));
        negrito10.setPointSizeF(10);
        negrito10.setBold(true);
        for (const int y : {0, 1503}) {
            Posicao& p = posicao();
            p.outro(b.addImage(0, y, 749, 500)).withFit(ImageFit::Stretch).image = imagem;
            const QString rotulos[] = {QStringLiteral("Código:"), QStringLiteral("Qtd. Cx:"), QStringLiteral("Local:")};
            const QString valores[] = {d.codigo, d.quantidade, d.local};
            for (int l = 0; l < 3; ++l) {
                p.texto(b, 780, y + 90 * l, 330, 85, rotulos[l]).withSize(20);
                p.texto(b, 1110, y + 90 * l, 687, 85, valores[l]).withSize(20).bold();
            }
            p.outro(CodigoBarrasNaCaixa(b, 900, y + 285, 802, y == 0 ? 201 : 169, d.codigo.trimmed()));
            auto& texto = p.texto(b, 0, y + 520, 1797, 270, QString()).withSize(20).bold().wrap().align(Qt::AlignLeft | Qt::AlignTop);
            p.textos.back().second = TextoQueCabe(texto, d.produto);
            // The movements: two halves of "Nome", "Qtde" and "Data" over
            // seven ruled lines.
            const int topo = y + 800, altura = 415, metade = 1797 / 2, cabecalho = 55;
            p.outro(b.addFrame(0, topo, 1797, altura)).withPen(3);
            p.outro(b.addLine(metade, topo, 0, altura)).withPen(6);
            for (const int x0 : {0, metade}) {
                const int colunas[] = {x0, x0 + 500, x0 + 680};
                const QString titulos[] = {QStringLiteral("Nome"), QStringLiteral("Qtde"), QStringLiteral("Data")};
                for (int c = 0; c < 3; ++c) {
                    p.texto(b, colunas[c] + 15, topo + 5, 170, cabecalho - 10, titulos[c]).withFont(negrito10);
                    if (c > 0)
                        p.outro(b.addLine(colunas[c], topo, 0, altura)).withPen(3);
                }
            }
            for (int l = 0; l < 7; ++l)
                p.outro(b.addLine(0, topo + cabecalho + l * (altura - cabecalho) / 7, 1797, 0)).withPen(3);
        }
    }
};

}  // namespace

PartesLayout PartesEtiquetaProdutoFolha(int modelo, const DadosEtiquetaProduto& d, int quantidade, int saltar,
                                        const QString& empresaParametros)
{
    PartesLayout partes;
    if (modelo == kEtiquetaFoto)
        partes.push_back(std::make_unique<FolhaEtiquetaFoto>(d, quantidade, saltar));
    else if (modelo == kEtiquetaPrateleira)
        partes.push_back(std::make_unique<CartoesPrateleira>(d, quantidade, saltar));
    else
        partes.push_back(std::make_unique<FolhaEtiquetaProduto>(modelo, d, quantidade, saltar, empresaParametros));
    return partes;
}

}  // namespace printing::forms

using namespace printing;

TfrmParRelEtiquetaProduto::TfrmParRelEtiquetaProduto(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmParRelEtiquetaProduto"));
    setWindowTitle(QStringLiteral("Etiqueta de Produto"));
    // Esc closes the screen from any of its fields (the quantity's spin box
    // keeps the key to itself otherwise).
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { fecha(); });
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grade = new QGridLayout(this);
    auto* esquerda = new QFormLayout;
    auto* direita = new QFormLayout;
    grade->addLayout(esquerda, 0, 0);
    grade->addLayout(direita, 0, 1);
    const auto linha = [this](QFormLayout* f, const char* rotulo, QWidget* w, const char* nome) {
        w->setObjectName(QLatin1String(nome));
        auto* l = new QLabel(QString::fromUtf8(rotulo), this);
        l->setBuddy(w);
        f->addRow(l, w);
    };
    lkEtiquetas = new QComboBox(this);
    linha(esquerda, "&Modelo da Etiqueta", lkEtiquetas, "lkEtiquetas");
    RxDBLookupCombo1 = new QComboBox(this);
    linha(esquerda, "Modelo da Im&pressora", RxDBLookupCombo1, "RxDBLookupCombo1");
    SpinEdt_QtdeEtiqueta = new QSpinBox(this);
    SpinEdt_QtdeEtiqueta->setRange(1, 1000);
    linha(esquerda, "&Qtde de Etiquetas", SpinEdt_QtdeEtiqueta, "SpinEdt_QtdeEtiqueta");
    SpinEdt_EtiquetaSaltar = new QSpinBox(this);
    SpinEdt_EtiquetaSaltar->setRange(0, 99999);
    linha(esquerda, "Etiquetas a &Saltar", SpinEdt_EtiquetaSaltar, "SpinEdt_EtiquetaSaltar");
    Lk_Produtos = new QComboBox(this);
    Lk_Produtos->setMinimumWidth(260);
    linha(esquerda, "P&roduto", Lk_Produtos, "Lk_Produtos");
    Lk_CDInterno = new QLineEdit(this);
    linha(esquerda, "&Código Interno", Lk_CDInterno, "Lk_CDInterno");
    Lk_CDFabricante = new QComboBox(this);
    linha(esquerda, "Código do F&abricante", Lk_CDFabricante, "Lk_CDFabricante");
    lkPreco = new QComboBox(this);
    linha(esquerda, "Pre&ço", lkPreco, "lkPreco");
    mskPreco = new QLineEdit(this);
    linha(esquerda, "Código do Preço", mskPreco, "mskPreco");
    mskEmpresa = new QLineEdit(this);
    linha(direita, "&Empresa", mskEmpresa, "mskEmpresa");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(70);
    Memo1->setMinimumWidth(380);
    linha(direita, "&Descrição", Memo1, "Memo1");
    mskCodigoProduto = new QLineEdit(this);
    linha(direita, "Código", mskCodigoProduto, "mskCodigoProduto");
    mskQuantidade = new QLineEdit(this);
    linha(direita, "Quantidade", mskQuantidade, "mskQuantidade");
    mskCor = new QLineEdit(this);
    linha(direita, "Cor", mskCor, "mskCor");
    mskData = new QLineEdit(this);
    linha(direita, "Data", mskData, "mskData");
    mskLocal = new QLineEdit(this);
    linha(direita, "Local", mskLocal, "mskLocal");
    mskLote = new QLineEdit(this);
    mskLote->setMaxLength(10);
    linha(direita, "&Lote", mskLote, "mskLote");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnConfirmar = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton* b : {btnConfirmar, btnFechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    grade->addLayout(botoes, 1, 0, 1, 2);
    grade->setRowStretch(2, 1);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);

    connect(lkEtiquetas, &QComboBox::currentIndexChanged, this, [this] { lkEtiquetasChange(); });
    connect(Lk_CDInterno, &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            if (!Lk_CDInterno->text().trimmed().isEmpty())
                escolheProduto(ProdutoPorCodigo(Lk_CDInterno->text()));
        });
    });
    for (QComboBox* lista : {Lk_Produtos, Lk_CDFabricante})
        connect(lista, &QComboBox::activated, this, [this, lista](int i) {
            shell::runGuarded([this, lista, i] {
                if (const int id = lista->itemData(i).toInt(); id > 0)
                    escolheProduto(id);
            });
        });
    connect(lkPreco, &QComboBox::currentIndexChanged, this, [this] {
        shell::runGuarded([this] {
            mskPreco->setText(CodigoPrecoEtiqueta(idProduto_, lkPreco->currentData().toInt(), mskPreco->text()));
        });
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // At most 93 characters, one line.
        QString t = Memo1->toPlainText();
        QString limpo = t;
        limpo.remove(QLatin1Char('\n'));
        limpo.truncate(93);
        if (limpo != t) {
            Memo1->setPlainText(limpo);
            QTextCursor c = Memo1->textCursor();
            c.movePosition(QTextCursor::End);
            Memo1->setTextCursor(c);
        }
    });
    connect(mskCodigoProduto, &QLineEdit::textEdited, this,
            [this](const QString& t) { mskCodigoProduto->setText(t.toUpper()); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmParRelEtiquetaProduto::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (lkEtiquetas->count() > 0 || recusada_)
        return;
    // The screen by the user's group, and each of its buttons, as every
    // screen of the menu: refused, it goes without being used.
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal()) {
        bool permitida = false;
        shell::runGuarded([&] { permitida = mw->VerificaPermissoes(objectName(), windowTitle()); });
        if (!permitida) {
            recusada_ = true;
            hide();
            if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
                moldura->deleteLater();
            else
                deleteLater();
            return;
        }
        shell::runGuarded([&] {
            if (mw->codusuario == shell::kUsuarioSuporte)
                mw->IncluiObjetos(this);
            mw->applyButtonRights(this);
        });
    }
    shell::runGuarded([this] {
        abreModelosEPrecos();
        lkEtiquetas->setCurrentIndex(lkEtiquetas->findData(ModeloEtiquetaPadrao()));
        for (const auto& [id, nome] : ImpressorasEtiqueta())
            RxDBLookupCombo1->addItem(nome, id);
        RxDBLookupCombo1->setCurrentIndex(-1);
        lkPreco->setCurrentIndex(0);
        lkPreco->setEnabled(false);
        mskEmpresa->setText(EmpresaEtiqueta());
        mskData->setText(shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
        lkEtiquetasChange();
        abreListasProduto();
        if (const int id = std::exchange(produtoPedido_, 0))
            escolheProduto(id);
    });
    SpinEdt_QtdeEtiqueta->setFocus();
    conectaAtivacao();
}

void TfrmParRelEtiquetaProduto::abreModelosEPrecos()
{
    const QVariant modelo = lkEtiquetas->currentData();
    const QVariant preco = lkPreco->currentData();
    {
        const QSignalBlocker bloqueio(lkEtiquetas);
        lkEtiquetas->clear();
        for (const auto& [id, nome] : ModelosEtiquetaProduto())
            lkEtiquetas->addItem(nome, id);
        lkEtiquetas->setCurrentIndex(modelo.isValid() ? lkEtiquetas->findData(modelo) : -1);
    }
    const QSignalBlocker bloqueio(lkPreco);
    lkPreco->clear();
    lkPreco->addItem(QStringLiteral("<NENHUM>"), 0);
    for (const auto& [id, nome] : TiposPrecoEtiqueta())
        lkPreco->addItem(nome, id);
    lkPreco->setCurrentIndex(std::max(0, preco.isValid() ? lkPreco->findData(preco) : 0));
}

void TfrmParRelEtiquetaProduto::conectaAtivacao()
{
    // The screen's window: its parent, or an ancestor where the window
    // holds it in a scroll area.
    QMdiSubWindow* sub = nullptr;
    for (QWidget* w = parentWidget(); w && !sub; w = w->parentWidget())
        sub = qobject_cast<QMdiSubWindow*>(w);
    if (conectada_ || !sub || !sub->mdiArea())
        return;
    conectada_ = true;
    ativa_ = sub->mdiArea()->activeSubWindow() == sub;
    connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* ativa) {
        if (ativa != sub) {
            if (ativa)
                ativa_ = false;
            return;
        }
        if (ativa_ || recusada_)
            return;
        ativa_ = true;
        shell::runGuarded([this] {
            abreListasProduto();
            abreModelosEPrecos();
        });
    });
}

void TfrmParRelEtiquetaProduto::abreListasProduto()
{
    const QSignalBlocker nome(Lk_Produtos);
    const QSignalBlocker fabricante(Lk_CDFabricante);
    data::forms::encheListaLookUp(Lk_Produtos, QStringLiteral("IBQ_Produto"), QString());
    data::forms::encheListaLookUp(Lk_CDFabricante, QStringLiteral("IBQ_Produto"), QString(), QStringLiteral("CD_PRODUTO_FAB"));
    for (QComboBox* lista : {Lk_Produtos, Lk_CDFabricante})
        lista->setCurrentIndex(std::max(0, shell::forms::posicaoDaChave(lista, idProduto_)));
}

void TfrmParRelEtiquetaProduto::abreNoProduto(int idProduto)
{
    if (idProduto <= 0)
        return;
    // Before its first show the screen has no lists yet: it takes the
    // product as it shows.
    if (lkEtiquetas->count() == 0)
        produtoPedido_ = idProduto;
    else
        escolheProduto(idProduto);
    SpinEdt_QtdeEtiqueta->setFocus();
}

void TfrmParRelEtiquetaProduto::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    abreNoProduto(escolha.produto);
    SpinEdt_QtdeEtiqueta->setFocus();
}

void TfrmParRelEtiquetaProduto::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        fecha();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TfrmParRelEtiquetaProduto::fecha()
{
    // Shown in the main window, the screen's frame closes with it.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        moldura->close();
    else
        close();
}

void TfrmParRelEtiquetaProduto::lkEtiquetasChange()
{
    RxDBLookupCombo1->setEnabled(lkEtiquetas->currentData().toInt() == kEtiquetaMatricial);
}

void TfrmParRelEtiquetaProduto::escolheProduto(int idProduto)
{
    DadosEtiquetaProduto d;
    if (!LeProdutoEtiqueta(idProduto, lkEtiquetas->currentData().toInt() == kEtiquetaPPLA, d)) {
        platform::ui::showWarning(QStringLiteral("Produto não encontrado."));
        return;
    }
    idProduto_ = idProduto;
    Memo1->setPlainText(d.produto);
    mskLocal->setText(d.local);
    mskCodigoProduto->setText(d.codigo);
    // The three views of the product show the same key.
    Lk_CDInterno->setText(d.codigo);
    for (QComboBox* lista : {Lk_Produtos, Lk_CDFabricante}) {
        const QSignalBlocker quieta(lista);
        lista->setCurrentIndex(std::max(0, shell::forms::posicaoDaChave(lista, idProduto)));
    }
    mskLote->setText(d.lote);
    lkPreco->setEnabled(true);
}

DadosEtiquetaProduto TfrmParRelEtiquetaProduto::dados() const
{
    return {mskEmpresa->text(), Memo1->toPlainText(), mskCodigoProduto->text(), mskQuantidade->text(), mskCor->text(),
            mskData->text(), mskLocal->text(), mskLote->text(), mskPreco->text()};
}

void TfrmParRelEtiquetaProduto::btnConfirmarClick()
{
    const int modelo = lkEtiquetas->currentData().toInt();
    const int quantidade = SpinEdt_QtdeEtiqueta->value();
    const int saltar = SpinEdt_EtiquetaSaltar->value();
    const DadosEtiquetaProduto d = dados();
    QString erro;
    switch (modelo) {
    case kEtiquetaFolha1a:
    case kEtiquetaFolha1b:
    case kEtiquetaFolha2a:
    case kEtiquetaFolha2b:
    case kEtiquetaFoto:
    case kEtiquetaPrateleira:
        printing::forms::MostraPreviewComposto(
            printing::forms::PartesEtiquetaProdutoFolha(modelo, d, quantidade, saltar, EmpresaEtiqueta()),
            QStringLiteral("previewEtiquetaProduto"));
        return;
    case kEtiquetaMatricial:
        if (RxDBLookupCombo1->currentText().trimmed().isEmpty())
            platform::ui::refuse(QStringLiteral("Informe o Modelo de impressora."));
        erro = ImprimeEtiquetaMatricial(RxDBLookupCombo1->currentData().toInt(), d, quantidade, saltar);
        break;
    case kEtiquetaEPL2:
        erro = ImprimeEtiquetaTermica(EtiquetaEPL2Produto(d.empresa, d.produto, d.codigo, quantidade));
        break;
    case kEtiquetaPPLA:
        erro = ImprimeEtiquetaTermica(EtiquetaPPLAProduto(d.produto, d.codigo, d.lote, quantidade));
        break;
    default:
        return;
    }
    if (!erro.isEmpty())
        platform::ui::showError(erro);
}
