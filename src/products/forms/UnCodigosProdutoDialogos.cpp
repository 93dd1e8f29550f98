/*
 * Three dialogs are built in code here, and the database work is left to the functions in
 * `products`. The prefix dialog produces a code and passes it to its opener through a callback.
 * The duplication dialog is one such opener: it collects two codes and a name, asks for the copy
 * and reloads the shared product dataset with it. The progress dialog needs no input, because
 * showing it starts the filling of the code table and the end of that work closes it.
 */
#include "products/forms/UnCodigosProdutoDialogos.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "products/UnDuplicarProduto.h"
#include "shell/forms/Application.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Edits that keep what is typed in capitals.
void maiusculas(QLineEdit* edit)
{
    // textEdited fires for typing but not for setText(), so the setText() below does not call this
    // handler again. Text set by code therefore also keeps its case.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& texto) {
        // Read before setText(), which moves the cursor to the end. Without restoring it, a letter
        // typed in the middle of a code would throw the user to its end.
        const int pos = edit->cursorPosition();
        edit->setText(texto.toUpper());
        edit->setCursorPosition(pos);
    });
}

QPushButton* botaoDialogo(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

}  // namespace

TfrmGerarCodigoProduto::TfrmGerarCodigoProduto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGerarCodigoProduto"));
    setWindowTitle(QStringLiteral("Gerar Código com Prefixo"));
    // The dialog deletes itself when it closes, so it must be created with new, and its pointer
    // must not be used after accept() or reject().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    mskPrefixo = new QLineEdit(this);
    mskPrefixo->setObjectName(QStringLiteral("mskPrefixo"));
    mskPrefixo->setMaxLength(60);
    maiusculas(mskPrefixo);
    form->addRow(QStringLiteral("Prefixo:"), mskPrefixo);
    layout->addLayout(form);
    auto* botoes = new QHBoxLayout;
    btnConfirmar = botaoDialogo(this, "btnConfirmar", QStringLiteral("&Gerar Código com Prefixo"));
    btnConfirmar->setDefault(true);
    btnFechar = botaoDialogo(this, "btnFechar", QStringLiteral("Fechar"));
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    layout->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmGerarCodigoProduto::btnConfirmarClick()
{
    // The cut comes before the trim, so a blank left at the cut is dropped too: 59 characters, a
    // blank and more text give 59 characters, not 60. Leading blanks count towards the 60.
    const QString codigo = products::GeraCodigoProduto(iOpcaoCodigo, mskPrefixo->text()).left(60).trimmed();
    // The callback is optional. If generating the code throws, neither it nor accept() is reached,
    // and the dialog stays open with its prefix.
    if (entrega)
        entrega(codigo);
    accept();
}

TfrmAtualizaCodigoProduto::TfrmAtualizaCodigoProduto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAtualizaCodigoProduto"));
    setWindowTitle(QStringLiteral("Aguarde ..."));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    lblLegenda = new QLabel(QStringLiteral("Atualizando a tabela de códigos de idenificação dos produtos"), this);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    auto* ok = botaoDialogo(this, "BitBtn1", QStringLiteral("OK"));
    layout->addWidget(lblLegenda);
    layout->addWidget(lblStatus);
    layout->addWidget(Gauge);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAtualizaCodigoProduto::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (executado_)
        return;
    // Set before the work is queued, so hiding and showing the dialog again cannot start a second
    // filling.
    executado_ = true;
    // The zero timer lets the show event finish first and runs the work from the event loop. With
    // `this` as context, the call is dropped if the dialog is destroyed before then.
    QTimer::singleShot(0, this, [this] { executa(); });
}

void TfrmAtualizaCodigoProduto::executa()
{
    // A table that already holds rows is left as it is, and so is the dialog
    // until it closes.
    bool preencheu = false;
    // The first status text is the sign that rows are really being written. The callback refers to
    // the local `preencheu`, so `progresso` must not be kept beyond this call.
    products::ProgressoPreenchimento progresso{[this, &preencheu](const QString& status) {
                                                   preencheu = true;
                                                   lblStatus->setText(status);
                                                   // setText() only schedules a paint for the event
                                                   // loop, which is waiting for this function, whereas
                                                   // repaint() draws the new text at once.
                                                   lblStatus->repaint();
                                               },
                                               [this](int posicao, int maximo) {
                                                   // The maximum goes first because QProgressBar
                                                   // ignores a value outside its range: with the
                                                   // default 0 to 100, position 150 of 300 would not be
                                                   // shown.
                                                   Gauge->setMaximum(maximo);
                                                   Gauge->setValue(posicao);
                                               }};
    shell::runGuarded([&] {
        products::PreencheTabelaCodigos(progresso);
        if (!preencheu)
            return;
        Gauge->hide();
        lblLegenda->hide();
        setWindowTitle(lblStatus->text());
    });
    // Reached also when the block above returned early, so an already filled table closes the
    // dialog too.
    Gauge->setValue(Gauge->maximum());
    accept();
}

TfrmParametroDuplicarProduto::TfrmParametroDuplicarProduto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmParametroDuplicarProduto"));
    setWindowTitle(QStringLiteral("Parâmetros para duplicar o produto"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtCdProduto = new QLineEdit(this);
    edtCdProduto->setObjectName(QStringLiteral("edtCdProduto"));
    edtCd_Produto_Fab = new QLineEdit(this);
    edtCd_Produto_Fab->setObjectName(QStringLiteral("edtCd_Produto_Fab"));
    for (QLineEdit* e : {edtCdProduto, edtCd_Produto_Fab}) {
        e->setMaxLength(60);
        maiusculas(e);
    }
    // Unlike the two codes, the name keeps its case as typed and may have 120 characters instead
    // of 60.
    edtNm_Produto = new QLineEdit(this);
    edtNm_Produto->setObjectName(QStringLiteral("edtNm_Produto"));
    edtNm_Produto->setMaxLength(120);
    form->addRow(QStringLiteral("Novo Código Interno"), edtCdProduto);
    form->addRow(QStringLiteral("Novo Código p/ NF"), edtCd_Produto_Fab);
    form->addRow(QStringLiteral("Novo Nome do Produto"), edtNm_Produto);
    layout->addLayout(form);
    auto* botoes = new QHBoxLayout;
    btnGerarCodigo = botaoDialogo(this, "btnGerarCodigo", QStringLiteral("Gerar Novo Código Interno"));
    BitBtn2 = botaoDialogo(this, "BitBtn2", QStringLiteral("Copiar Código Interno"));
    BitBtn1 = botaoDialogo(this, "BitBtn1", QStringLiteral("Duplicar Produto"));
    Fechar = botaoDialogo(this, "Fechar", QStringLiteral("Fechar"));
    for (QPushButton* b : {btnGerarCodigo, BitBtn2, BitBtn1, Fechar})
        botoes->addWidget(b);
    layout->addLayout(botoes);

    // Without an open dataset standing on a row, the edits stay empty and `idOrigem_` stays 0.
    if (dmProdutos && dmProdutos->IBQ_Produto.active() && !dmProdutos->IBQ_Produto.eof()) {
        const auto& p = dmProdutos->IBQ_Produto;
        // The source is fixed here, so moving the dataset later does not change which product is
        // copied.
        idOrigem_ = p.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
        edtCdProduto->setText(p.fieldByName(QStringLiteral("CD_PRODUTO")).asString());
        edtCd_Produto_Fab->setText(p.fieldByName(QStringLiteral("CD_PRODUTO_FAB")).asString());
        edtNm_Produto->setText(p.fieldByName(QStringLiteral("NM_PRODUTO")).asString());
    }
    connect(BitBtn2, &QPushButton::clicked, this, [this] { edtCd_Produto_Fab->setText(edtCdProduto->text()); });
    connect(btnGerarCodigo, &QPushButton::clicked, this, [this] {
        // show() returns at once, so the code arrives later through `entrega`. The option and the
        // callback must both be set before the user can confirm, and as a child the dialog cannot
        // outlive the `this` the callback holds.
        auto* gerar = new TfrmGerarCodigoProduto(this);
        gerar->iOpcaoCodigo = products::OrigemCodigo::TabelaCodigos;
        // An empty code clears the edit. The cut and trim change nothing in what the prefix dialog
        // delivers, which has already been through both.
        gerar->entrega = [this](const QString& codigo) { edtCdProduto->setText(codigo.left(60).trimmed()); };
        gerar->show();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(Fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmParametroDuplicarProduto::BitBtn1Click()
{
    using products::CampoDuplicacao;
    const auto r = products::DuplicaProduto(idOrigem_, {edtCdProduto->text(), edtCd_Produto_Fab->text(), edtNm_Produto->text()});
    // An id of zero or less means no copy was made. The focus goes to the edit the result points
    // at, if there is one, and the dialog stays open with the typed values.
    if (r.idProduto <= 0) {
        QLineEdit* foco = r.foco == CampoDuplicacao::Codigo     ? edtCdProduto
                          : r.foco == CampoDuplicacao::CodigoNF ? edtCd_Produto_Fab
                          : r.foco == CampoDuplicacao::Nome     ? edtNm_Produto
                                                                : nullptr;
        if (foco)
            foco->setFocus();
        return;
    }
    if (dmProdutos) {
        auto& p = dmProdutos->IBQ_Produto;
        // The old query is closed before its SQL is replaced. The dataset is in edit before the
        // signal below goes out, so a directly connected receiver already finds the new product
        // there.
        p.close();
        p.setSql(products::SqlProdutoDuplicado(r.idProduto));
        p.open();
        p.edit();
    }
    platform::ui::messageBox(QStringLiteral("Produto Duplicado com Sucesso"), platform::ui::Icon::Warning);
    emit produtoDuplicado(r.idProduto);
    accept();
}
