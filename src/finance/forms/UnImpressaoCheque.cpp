/*
 * Builds the dialog that names the cheque sheet to put in the printer, and three printed forms:
 * the cheque's face, its back and a full-page copy. Each print's constructor does the whole
 * layout, placing elements on DetailBand1 in tenths of a millimetre from finance structures the
 * caller has already filled. A one-row source owned by the form drives that band. The face and the
 * back switch off the page header and footer and take their left and top margins from the account,
 * while the copy keeps the standard page.
 */
#include "finance/forms/UnImpressaoCheque.h"

#include "shared/UnNumeros.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace platform::report;

namespace {

// Every cheque field: Courier 10 bold, fixed pitch, one line of 4,5 mm.
QFont fonteImpressaoCheque()
{
    QFont f(QStringLiteral("Courier"));
    // The TypeWriter hint makes Qt look for another monospaced family where Courier is not
    // installed, so the character widths stay even.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

// Adds one line of text, centred vertically in its 45 tenths, and returns the element held by the
// band so that the caller can go on to name it.
Element& textoImpressaoCheque(Band& b, int x, int y, int w, const QString& texto, Qt::Alignment a = Qt::AlignLeft)
{
    return b.addText(x, y, w, 45, texto).withFont(fonteImpressaoCheque()).align(a | Qt::AlignVCenter);
}

// The sheet bands print alone: no firm header or footer.
void semMolduraImpressaoCheque(TfrmRelatorioPadrao& r)
{
    // A beforePrint that returns false keeps its band off the page; otherwise the firm's header
    // would print over the cheque.
    r.PageHeaderBand1->beforePrint = [](Band&) { return false; };
    r.PageFooterBand1->beforePrint = [](Band&) { return false; };
}

// The elements carry their texts themselves and none reads the CHEQUE column. The single row is
// there to make the detail band print once; a second row would print the cheque twice.
std::unique_ptr<MemoryRowSource> linhaImpressaoCheque()
{
    auto l = std::make_unique<MemoryRowSource>(QStringList{QStringLiteral("CHEQUE")});
    l->append({QVariant(1)});
    return l;
}

// The field only shows what will be printed, so it is read-only. The parent widget owns it.
QLineEdit* campoParImpressaoCheque(QWidget* pai, const char* nome, const QString& texto, int largura)
{
    auto* e = new QLineEdit(texto, pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setMinimumWidth(largura);
    return e;
}

}  // namespace

// --- the dialog ---------------------------------------------------------------------------------

TfrmParImpressaoCheque::TfrmParImpressaoCheque(finance::PecaCheque peca, const QString& numero, const finance::ContaCheque& conta,
                                               QWidget* parent)
    : QDialog(parent)
{
    // Any piece other than Verso gets the wording and the object name of the face.
    const bool verso = peca == finance::PecaCheque::Verso;
    setObjectName(verso ? QStringLiteral("frmParImpressaoVersoCheque") : QStringLiteral("frmParImpressaoCheque"));
    setWindowTitle(verso ? QStringLiteral("Impressão do Verso do Cheque") : QStringLiteral("Impressão de Cheque"));
    auto* v = new QVBoxLayout(this);
    lblInstrucao = new QLabel(verso ? QStringLiteral("Coloque o verso da Folha de Cheque N°") : QStringLiteral("Coloque a Folha de Cheque de n°"),
                              this);
    auto* g = new QGridLayout;
    edNumero = campoParImpressaoCheque(this, "edNumero", numero, 110);
    edConta = campoParImpressaoCheque(this, "edConta", conta.nmConta, 260);
    edBanco = campoParImpressaoCheque(this, "edBanco", conta.cdBanco, 50);
    edDvBanco = campoParImpressaoCheque(this, "edDvBanco", conta.dvBanco, 30);
    edNomeBanco = campoParImpressaoCheque(this, "edNomeBanco", conta.nmBanco, 260);
    edAgencia = campoParImpressaoCheque(this, "edAgencia", conta.cdAgencia, 70);
    edDvAgencia = campoParImpressaoCheque(this, "edDvAgencia", conta.dvAgencia, 30);
    edNumeroConta = campoParImpressaoCheque(this, "edNumeroConta", conta.cdConta, 120);
    edDvConta = campoParImpressaoCheque(this, "edDvConta", conta.dvConta, 30);
    g->addWidget(lblInstrucao, 0, 0, 1, 2);
    g->addWidget(edNumero, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("da conta"), this), 0, 3);
    g->addWidget(edConta, 0, 4, 1, 2);
    // One row for each number with its check digit. Only the bank has a third field, its name; the
    // null in the other rows is tested before the field is added to the grid.
    const struct {
        const char* rotulo;
        QLineEdit *a, *b, *c;
    } linhas[] = {{"Banco:", edBanco, edDvBanco, edNomeBanco},
                  {"Agência:", edAgencia, edDvAgencia, nullptr},
                  {"Conta:", edNumeroConta, edDvConta, nullptr}};
    // Row 0 of the grid already holds the instruction, the cheque number and the account name.
    int l = 1;
    for (const auto& x : linhas) {
        // The labels are plain char literals with accents, hence fromUtf8.
        auto* lbl = new QLabel(QString::fromUtf8(x.rotulo), this);
        lbl->setBuddy(x.a);
        g->addWidget(lbl, l, 0);
        g->addWidget(x.a, l, 1);
        g->addWidget(new QLabel(QStringLiteral("-"), this), l, 2, Qt::AlignRight);
        g->addWidget(x.b, l, 3);
        if (x.c)
            g->addWidget(x.c, l, 4, 1, 2);
        ++l;
    }
    v->addLayout(g);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    // Enter confirms, since the other fields are read-only and this button also takes the focus
    // below.
    btnConfirmar->setDefault(true);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    v->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    btnConfirmar->setFocus();
}

// --- face ---------------------------------------------------------------------------------------

TfrmRelImpressaoCheque::TfrmRelImpressaoCheque(const finance::FrenteCheque& f, const finance::ContaCheque& conta, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    // Only model 2 selects the continuous form; any other value prints with the positions of form
    // 1.
    const bool continuo = conta.modelo == 2;
    setObjectName(continuo ? QStringLiteral("frmRelImpressaoCheque2") : QStringLiteral("frmRelImpressaoCheque"));
    // The form frees itself when closed, so it has to be created with new and not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Impressão de Cheque"));
    qr.title = QStringLiteral("Cheque");
    semMolduraImpressaoCheque(*this);
    // The report is handed a bare pointer, so the row stays in a member that lives as long as the
    // form does.
    linha_ = linhaImpressaoCheque();
    qr.source = linha_.get();
    qr.page.landscape = true;
    // The sheet is placed by the account: no bottom margin, its left and top
    // (millimetres; the origin when empty); the right one is the form's.
    qr.page.rightMargin = continuo ? 0 : 100;
    qr.page.bottomMargin = 0;
    // The account gives millimetres and the page wants tenths: a margin of 12 becomes 120. All the
    // fields move together with it.
    qr.page.leftMargin = conta.margemEsquerda * 10;
    qr.page.topMargin = conta.margemSuperior * 10;

    Band& b = *DetailBand1;
    // The height must hold the lowest line: on form 2 the date starts at 389 and ends at 434,
    // within the 450.
    b.height = 450;
    // Left, top and width of each field on form 1 and on form 2.
    const struct {
        const char* nome;
        QString texto;
        int x1, y1, x2, y2, w;
        Qt::Alignment a;
    } campos[] = {
        {"qrlValor", f.valor, 1175, 8, 1175, 19, 415, Qt::AlignRight},
        {"qrlExtenso1", f.linha1, 222, 82, 222, 143, 1553, Qt::AlignLeft},
        {"qrlExtenso2", f.linha2, 8, 151, 8, 220, 1712, Qt::AlignLeft},
        {"qrlFavorecido", f.favorecido, 26, 214, 24, 307, 1270, Qt::AlignLeft},
        {"qrlCidade", f.cidade, 630, 286, 691, 389, 349, Qt::AlignRight},
        {"qrlDia", f.dia, 1019, 286, 1080, 389, 63, Qt::AlignLeft},
        {"qrlMes", f.mes, 1143, 286, 1204, 389, 233, Qt::AlignLeft},
        {"qrlAno", f.ano, 1500, 286, 1561, 389, 111, Qt::AlignLeft},
    };
    for (const auto& c : campos)
        textoImpressaoCheque(b, continuo ? c.x2 : c.x1, continuo ? c.y2 : c.y1, c.w, c.texto, c.a).withName(QLatin1String(c.nome));
}

TfrmRelImpressaoCheque::~TfrmRelImpressaoCheque() = default;

// --- back ---------------------------------------------------------------------------------------

TfrmRelImpressaoVersoCheque::TfrmRelImpressaoVersoCheque(const finance::MovimentoCheque& m, const finance::ContaCheque& conta,
                                                         QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    // The back has one layout for both cheque forms: conta.modelo is not looked at here, only the
    // account's margins.
    setObjectName(QStringLiteral("frmRelImpressaoVersoCheque"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Impressão do Verso do Cheque"));
    qr.title = QStringLiteral("Verso do Cheque");
    semMolduraImpressaoCheque(*this);
    linha_ = linhaImpressaoCheque();
    qr.source = linha_.get();
    qr.page.landscape = true;
    qr.page.leftMargin = conta.margemEsquerda * 10;
    qr.page.topMargin = conta.margemSuperior * 10;
    qr.page.rightMargin = 100;
    qr.page.bottomMargin = 100;

    Band& b = *DetailBand1;
    // The last text starts at 214 and ends at 259, within the 300.
    b.height = 300;
    textoImpressaoCheque(b, 3, 3, 1233, QStringLiteral("Este cheque destina-se ao pagamento de:"));
    // The history and the note get a single line each here, without the wrapping that the copy
    // gives them.
    textoImpressaoCheque(b, 3, 69, 1233, m.historico).withName(QStringLiteral("qrlHistorico"));
    textoImpressaoCheque(b, 3, 214, 1228, m.observacao).withName(QStringLiteral("qrlObservacao"));
}

TfrmRelImpressaoVersoCheque::~TfrmRelImpressaoVersoCheque() = default;

// --- copy ---------------------------------------------------------------------------------------

TfrmRelCopiaCheque::TfrmRelCopiaCheque(const finance::MovimentoCheque& m, const finance::ContaCheque& conta, const QString& favorecido,
                                       QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelCopiaCheque"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Cópia de Cheque"));
    qr.title = QStringLiteral("Cópia de Cheque");
    QRLabel1->text = qr.title;
    linha_ = linhaImpressaoCheque();
    qr.source = linha_.get();
    // Read from the page as the base form set it up, since this form changes no margin. The payee,
    // the texts and the two frames below take their widths from it.
    const int largura = qr.page.printableWidth();
    // The copy has the amount put into words here, from the number, while the face receives its
    // two lines ready.
    const finance::LinhasExtenso extenso = finance::ExtensoCopiaCheque(m.valor);

    Band& b = *DetailBand1;
    b.height = 1500;
    // The explicit Element& return type matters in both lambdas: a deduced type would return a
    // copy, and the withName or wrap chained after the call would act on that copy instead of the
    // element in the band.
    const auto rotulo = [&b](int x, int y, int w, const QString& t) -> Element& { return b.addText(x, y, w, 45, t).withSize(10).bold(); };
    const auto valor = [&b](int x, int y, int w, const QString& t) -> Element& { return b.addText(x, y, w, 45, t).withSize(10); };
    rotulo(0, 100, 250, QStringLiteral("N° Cheque:"));
    valor(250, 100, 350, m.numero).withName(QStringLiteral("qrlNumero"));
    rotulo(650, 100, 150, QStringLiteral("Valor:"));
    // The mask keeps two decimals and at least one whole digit.
    valor(800, 100, 400, shared::formatMasked(m.valor, QStringLiteral("###,###,##0.00"))).withName(QStringLiteral("qrlValor"));
    rotulo(1250, 100, 220, QStringLiteral("Emissão:"));
    valor(1470, 100, 300, m.data.toString(QStringLiteral("dd/MM/yyyy")));
    rotulo(0, 200, 420, QStringLiteral("Valor por Extenso:"));
    valor(420, 201, 1310, extenso.primeira).withName(QStringLiteral("qrlExtenso1"));
    valor(420, 251, 1310, extenso.segunda).withName(QStringLiteral("qrlExtenso2"));
    rotulo(0, 349, 180, QStringLiteral("Banco:"));
    // The dash is printed even when the check digit is empty; the same goes for the branch and the
    // account below.
    valor(180, 349, 900, conta.cdBanco + QStringLiteral(" - ") + conta.dvBanco + QStringLiteral("   ") + conta.nmBanco);
    rotulo(1100, 349, 220, QStringLiteral("Agência:"));
    valor(1320, 349, 400, conta.cdAgencia + QStringLiteral(" - ") + conta.dvAgencia);
    rotulo(0, 444, 180, QStringLiteral("Conta:"));
    valor(180, 444, 1500, conta.cdConta + QStringLiteral(" - ") + conta.dvConta + QStringLiteral("   ") + conta.nmConta);
    // The payee is part of the bold label, so it needs no value element beside it. Without a name
    // only the caption is left.
    rotulo(0, 556, largura, favorecido.isEmpty() ? QStringLiteral("Favorecido:") : QStringLiteral("Favorecido: ") + favorecido)
        .withName(QStringLiteral("qrlFavorecido"));
    rotulo(0, 616, largura, QStringLiteral("Este cheque destina-se ao pagamento de:"));
    // These two texts may wrap, so they are aligned to the top. The history has 100 tenths before
    // the note starts at 776, and the note has 144 before the frames at 920.
    valor(0, 676, largura, m.historico).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    valor(0, 776, largura, m.observacao).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    // Two frames with a gap of 40 between them. With a width of 1771, meio is 885: the left frame
    // runs from 0 to 865 and the right one from 905 to 1771. Taking the right width from largura -
    // meio keeps the odd tenth that the division drops.
    const int meio = largura / 2;
    b.addFrame(0, 920, meio - 20, 300);
    rotulo(20, 930, meio - 60, QStringLiteral("Vistos"));
    b.addFrame(meio + 20, 920, largura - meio - 20, 300);
    rotulo(meio + 40, 930, largura - meio - 60, QStringLiteral("Cheque Assinado por:"));
}

TfrmRelCopiaCheque::~TfrmRelCopiaCheque() = default;
