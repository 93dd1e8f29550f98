/*
 * Prints people's addresses on a single label, on sheets of mailing labels or on envelopes, and
 * holds the dialogs that prepare each of them. The layout classes turn an address, or a list of
 * them, into positioned text; small factory functions wrap each layout as a one-part list for the
 * preview. Two dialogs share the same editable address fields, so what is printed is the text as
 * edited and not the record they were opened with. The mailing dialog reads its addresses from the
 * database when confirmed. The installer at the end connects these dialogs to the form registry
 * and to the people module, and has to run before either can open them.
 */
#include "printing/forms/UnEtiquetasPessoas.h"

#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "printing/UnMolduraLayout.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <climits>

using namespace platform::report;
namespace pp = printing::pessoas;

namespace printing::forms {

namespace {

// Zoom-60 units of the label and envelope designs, in tenths of a millimetre.
int unidadesEnvelope(int unidades)
{
    return pp::UnidadesParaDecimos(unidades, 60);
}

// One label on an otherwise blank sheet. The band covers the sheet and the text is moved to the
// place of the wanted label, so skipping labels needs no empty rows.
class EtiquetaPessoa : public ParteLayout {
public:
    EtiquetaPessoa(const pp::TextoEndereco& t, int saltar)
    {
        qr.title = QStringLiteral("Impressão de Etiqueta");
        // Custom paper, 297.4 mm long: not the 279.4 mm of Letter.
        qr.page.width = 2159;
        qr.page.length = 2974;
        qr.page.topMargin = qr.page.bottomMargin = 127;
        qr.page.leftMargin = qr.page.rightMargin = 38;
        qr.source = &umaLinha();
        Band& b = qr.addBand(BandKind::Detail, 2928);
        b.name = QStringLiteral("TitleBand1");
        // Gives the left edge, the contact's left edge and the tops of five lines for the label
        // that follows `saltar` skipped ones. All are in design units, so each goes through
        // unidadesEnvelope before it reaches the band.
        const pp::PosicaoEtiquetaPessoa p = pp::PosicaoEtiqueta(saltar);
        const pp::LinhasEndereco l = pp::MontaLinhasEndereco(t);
        const int w = unidadesEnvelope(225), h = unidadesEnvelope(10);
        // Decides both the "A/C:" caption and the name after it. The two elements are added even
        // without a contact, only with empty text, so the set of named elements is always the
        // same.
        const bool comContato = !t.contato.isEmpty();
        b.addText(unidadesEnvelope(p.x), unidadesEnvelope(p.topos[0]), w, h, l.nome).withName(QStringLiteral("qrPessoa"));
        b.addText(unidadesEnvelope(p.x), unidadesEnvelope(p.topos[1]), unidadesEnvelope(p.xContato - p.x), h, comContato ? QStringLiteral("A/C:") : QString())
            .withName(QStringLiteral("qrAosCuidados"));
        // The contact takes what the caption leaves of the line: the two widths add up to `w`, so
        // this line ends at the same right edge as the others.
        b.addText(unidadesEnvelope(p.xContato), unidadesEnvelope(p.topos[1]), w - unidadesEnvelope(p.xContato - p.x), h, comContato ? l.contato : QString())
            .withName(QStringLiteral("qrContato"));
        b.addText(unidadesEnvelope(p.x), unidadesEnvelope(p.topos[2]), w, h, l.logradouro).withName(QStringLiteral("qrLogradouro"));
        b.addText(unidadesEnvelope(p.x), unidadesEnvelope(p.topos[3]), w, h, l.complemento).withName(QStringLiteral("qrComplemento"));
        b.addText(unidadesEnvelope(p.x), unidadesEnvelope(p.topos[4]), w, h, pp::CidadeEtiquetaPessoa(t)).withName(QStringLiteral("qrCidadeEstado"));
        // Runs after the last addText because it reaches only elements already on the band.
        for (const auto& e : b.elements())
            e->alignment = Qt::AlignLeft | Qt::AlignTop;
    }
};

// Sheets of labels in columns, one row per address. The sheet's measures come from FolhaModelo, so
// both label models share this code and a new one needs no change here unless its label height
// differs.
class EtiquetasCorrespondencia : public ParteLayout {
public:
    EtiquetasCorrespondencia(const std::vector<pp::EnderecoCorrespondencia>& enderecos, pp::ModeloEtiqueta modelo)
        : linhas_({QStringLiteral("NM_PESQUISA"), QStringLiteral("ENDERECO")})
    {
        // Supplies paper, margins, columns and the text's width and font together; they describe
        // one physical sheet and should not be mixed between models.
        const pp::FolhaEtiquetas f = pp::FolhaModelo(modelo);
        qr.title = QStringLiteral("Etiquetas para Correspondência");
        qr.page.width = f.papelLargura;
        qr.page.length = f.papelAltura;
        qr.page.leftMargin = f.margemEsquerda;
        qr.page.topMargin = f.margemSuperior;
        qr.page.bottomMargin = 127;
        // The right edge follows from the left margin, the columns and their gaps, so no margin is
        // kept there that could narrow the last column.
        qr.page.rightMargin = 0;
        qr.columns = f.colunas;
        qr.columnWidth = f.largura;
        qr.columnGap = f.intervalo;
        qr.printIfEmpty = false;
        // The address block is composed here, once per person, and depends on the number of
        // columns. The values go in the order of the column names given to `linhas_` in the
        // initialiser list: search name first, address second.
        for (const pp::EnderecoCorrespondencia& e : enderecos)
            linhas_.append({e.pesquisa, pp::MemoEtiquetaCorrespondencia(e, f.colunas)});
        // Points at a member of this object, so the layout must not be moved or copied once built;
        // the factory holds it by unique_ptr.
        qr.source = &linhas_;
        // 254 tenths is the 25.4 mm height of both label models. The address box ends at 53 + 183
        // = 236, inside the label.
        Band& b = qr.addBand(BandKind::Detail, 254);
        b.name = QStringLiteral("DetailBand1");
        b.addField(24, 16, f.larguraTexto, 42, QStringLiteral("NM_PESQUISA")).withName(QStringLiteral("QRDBText1")).withSize(9);
        // The field names here and above have to match the column names of `linhas_`, since the
        // text is looked up by name for each row.
        b.addField(21, 53, f.larguraTexto, 183, QStringLiteral("ENDERECO"))
            .withName(QStringLiteral("qrlLogradouro"))
            .withSize(f.fonteEndereco)
            .wrap()
            .align(Qt::AlignLeft | Qt::AlignTop);
    }

private:
    // Owns the rows for as long as the report can read them.
    MemoryRowSource linhas_;
};

// Covers three cases with one design: recipient envelope, sender envelope and an A4 sheet to be
// folded. Only the folded sheet differs in orientation and positions; the two envelopes differ
// from each other in the caption.
class EnvelopePessoa : public ParteLayout {
public:
    EnvelopePessoa(const pp::TextoEndereco& t, pp::ModeloEnvelope modelo, pp::MargensEnvelope margens, const QByteArray& logo)
    {
        const bool dobras = modelo == pp::ModeloEnvelope::CartaoA4;
        qr.title = dobras ? QStringLiteral("Impressão do Envelope de Destinatário - 2 Dobras")
                          : QStringLiteral("Impressão do Envelope de Destinatário");
        qr.page.leftMargin = qr.page.rightMargin = qr.page.topMargin = qr.page.bottomMargin = 50;
        qr.page.landscape = !dobras;
        qr.baseFont.setPointSizeF(10);
        qr.source = &umaLinha();
        // The folded sheet needs the taller band because its fold line lies far below the address,
        // at about 234 units.
        Band& b = qr.addBand(BandKind::Detail, dobras ? unidadesEnvelope(262) : unidadesEnvelope(90));
        b.name = QStringLiteral("DetailBand1");
        // The user's margins become a shift to the right and downwards, in the same design units
        // as the positions, so the whole address block moves together and keeps its shape.
        const pp::DeslocamentoEnvelope d = pp::DeslocamentoMargens(margens);
        const pp::LinhasEndereco l = pp::MontaLinhasEndereco(t);
        // Designed places (left, top) in units: envelope, folded sheet.
        const int xCaption = dobras ? 0 : 123, xTexto = dobras ? 55 : 175, xContato = dobras ? 73 : 193;
        const int topos[6] = {dobras ? 0 : 19, dobras ? 10 : 29, dobras ? 20 : 40, dobras ? 30 : 50, dobras ? 40 : 61,
                              dobras ? 50 : 71};
        // On the envelope the contact's name sits one unit higher than its caption, 28 against 29,
        // so it has its own top and doesn't use `topos[1]`. On the folded sheet both are at 10.
        const int topoContato = dobras ? 10 : 28;
        const int w = unidadesEnvelope(300), h = unidadesEnvelope(10);
        // `x` and `y` are in design units and get the margin shift before conversion, while
        // `largura` must already be in tenths. Passing a width in units would give the wrong size
        // without any error.
        const auto poe = [&](int x, int y, int largura, const QString& texto, const char* nome) -> Element& {
            return b.addText(unidadesEnvelope(x + d.direita), unidadesEnvelope(y + d.abaixo), largura, h, texto)
                .withName(QLatin1String(nome))
                .align(Qt::AlignLeft | Qt::AlignTop);
        };
        // Only the sender model changes the caption; the recipient envelope and the folded sheet
        // share the other one.
        const QString legenda = modelo == pp::ModeloEnvelope::Remetente ? QStringLiteral("Remetente:")
                                                                        : QStringLiteral("Destinatário:");
        // The caption's box reaches exactly to the text column: 175 - 123 = 52 units on the
        // envelope, 55 - 0 = 55 on the folded sheet.
        poe(xCaption, topos[0], unidadesEnvelope(xTexto - xCaption), legenda, "QRLabel1");
        poe(xTexto, topos[0], w, l.nome, "qrPessoa");
        // A contact made only of blanks counts as none, so no lone "A/C:" is printed.
        const bool comContato = !t.contato.trimmed().isEmpty();
        poe(xTexto, topos[1], unidadesEnvelope(xContato - xTexto), comContato ? QStringLiteral("A/C:") : QString(), "qrlAosCuidados");
        poe(xContato, topoContato, w, l.contato, "qrContato");
        poe(xTexto, topos[2], w, l.logradouro, "qrLogradouro");
        poe(xTexto, topos[3], w, l.complemento, "qrComplemento");
        poe(xTexto, topos[4], w, t.cidade + QStringLiteral(" - ") + t.estado, "qrCidadeEstado");
        poe(xTexto, topos[5], w, t.cep, "qrCEP");
        // The line runs through the middle of a box 39 units high that starts at 215, so at about
        // 234.5. The note takes 223 to 233 and therefore stands just above it.
        if (dobras) {
            // The fold line and its note stay where they are.
            b.addLine(0, unidadesEnvelope(215) + unidadesEnvelope(39) / 2, qr.page.printableWidth(), 0).withName(QStringLiteral("QRShape1")).withPen(2).withPenStyle(Qt::DashDotDotLine);
            b.addText(unidadesEnvelope(4), unidadesEnvelope(223), unidadesEnvelope(100), unidadesEnvelope(10), QStringLiteral("Dobrar aqui"))
                .withName(QStringLiteral("QRLabel2"))
                .withSize(8);
        } else if (!logo.isEmpty()) {
            // The logo takes the first 111 units from the left, clear of the address, whose
            // caption starts at 123. It gets the same margin shift as the text, so the gap of 12
            // units is kept.
            Element& img = b.addImage(unidadesEnvelope(d.direita), unidadesEnvelope(d.abaixo), unidadesEnvelope(111), unidadesEnvelope(79)).withName(QStringLiteral("QRImage1"));
            // Bytes that Qt can't decode give a null image and not an error.
            img.image = QImage::fromData(logo);
            img.fit = ImageFit::Stretch;
        }
    }
};

}  // namespace

// `saltar` is passed on as it is; PosicaoEtiqueta alone decides what it means for the position.
PartesLayout PartesEtiquetaPessoa(const pp::TextoEndereco& t, int saltar)
{
    PartesLayout p;
    p.push_back(std::make_unique<EtiquetaPessoa>(t, saltar));
    return p;
}

PartesLayout PartesEtiquetasCorrespondencia(const std::vector<pp::EnderecoCorrespondencia>& enderecos,
                                            pp::ModeloEtiqueta modelo)
{
    PartesLayout p;
    p.push_back(std::make_unique<EtiquetasCorrespondencia>(enderecos, modelo));
    return p;
}

PartesLayout PartesEnvelope(const pp::TextoEndereco& t, pp::ModeloEnvelope modelo, pp::MargensEnvelope margens,
                            const QByteArray& logo)
{
    PartesLayout p;
    // The folded sheet has no place for a logo, so it is dropped here whatever the caller passes.
    p.push_back(std::make_unique<EnvelopePessoa>(t, modelo, margens, modelo == pp::ModeloEnvelope::CartaoA4 ? QByteArray() : logo));
    return p;
}

MargemSpin::MargemSpin(QWidget* parent) : QSpinBox(parent)
{
    // Negative margins are allowed, but only by typing them: the arrows stop at 0. A negative
    // margin moves the print the other way.
    setRange(-9999, 9999);
    setSuffix(QString());
}

void MargemSpin::stepBy(int steps)
{
    // Down stops at 0; a number typed below it is kept.
    if (steps < 0 && value() + steps < 0)
        steps = value() > 0 ? -value() : 0;
    QSpinBox::stepBy(steps);
}

// Goes with stepBy: at 0 or below the down arrow is greyed out. Up stays enabled throughout, also
// for a negative value, and the range set in the constructor still caps it at 9999.
QAbstractSpinBox::StepEnabled MargemSpin::stepEnabled() const
{
    StepEnabled e = StepUpEnabled;
    if (value() > 0)
        e |= StepDownEnabled;
    return e;
}

// Creates the nine address fields as children of `pai`, which then owns them, and has to run
// before texto(). The form keeps the order of the calls, which is also the order in which the
// fields were created and so the default tab order.
void CamposEndereco::monta(QWidget* pai, QFormLayout* form, const people::DadosEnvelope& dados)
{
    // Takes the member pointer by reference, so each call both builds the widget and stores it in
    // its field. Captions are UTF-8 literals because of their accents, and the buddy link makes
    // the letter after `&` jump to the field.
    const auto campo = [&](QLineEdit*& e, const char* nome, const char* rotulo, const QString& valor) {
        e = new QLineEdit(valor, pai);
        e->setObjectName(QLatin1String(nome));
        auto* l = new QLabel(QString::fromUtf8(rotulo), pai);
        l->setBuddy(e);
        form->addRow(l, e);
    };
    campo(EditNomePessoa, "EditNomePessoa", "&Para:", dados.nomePessoa);
    campo(EditNomeContato, "EditNomeContato", "&A/C:", dados.nomeContato);
    campo(EditLogradouro, "EditLogradouro", "&Endereço:", dados.logradouro);
    campo(EditNumero, "EditNumero", "&Nº", dados.numero);
    campo(EditComplemento, "EditComplemento", "C&omplemento:", dados.complemento);
    campo(EditBairro, "EditBairro", "&Bairro:", dados.bairro);
    campo(EditCidade, "EditCidade", "C&idade:", dados.cidade);
    // The stored state is cut and put in capitals here because the handler below sees only what
    // the user types: "spx" would show as "SP".
    campo(EditEstado, "EditEstado", "E&stado:", dados.estado.toUpper().left(2));
    campo(EditCEP, "EditCEP", "CE&P:", dados.cep);
    for (QLineEdit* e : {EditNomePessoa, EditNomeContato, EditLogradouro, EditComplemento, EditBairro, EditCidade})
        e->setMinimumWidth(360);
    EditEstado->setMaxLength(2);
    EditEstado->setMaximumWidth(50);
    // setText() sends the cursor to the end, so its place is saved and put back; otherwise typing
    // in the middle would jump. textEdited isn't emitted by setText(), so the handler doesn't call
    // itself.
    QObject::connect(EditEstado, &QLineEdit::textEdited, EditEstado, [e = EditEstado](const QString& t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
    EditCEP->setMaximumWidth(120);
    // Typing stops at 8 characters; leaving the field puts in the hyphen.
    QObject::connect(EditCEP, &QLineEdit::textEdited, EditCEP, [e = EditCEP](const QString& t) {
        // A maximum length of 8 on the field would not do, because it would also cut the nine
        // characters of a CEP with its hyphen, such as 12345-678.
        if (t.size() > 8)
            e->setText(t.left(8));
    });
    QObject::connect(EditCEP, &QLineEdit::editingFinished, EditCEP,
                     [e = EditCEP] { e->setText(pp::FormataCEPDigitado(e->text())); });
}

// The values fill TextoEndereco by position. All of them are strings, so the compiler won't notice
// two swapped lines; keep this order equal to that of the struct's fields.
pp::TextoEndereco CamposEndereco::texto() const
{
    return {EditNomePessoa->text(), EditNomeContato->text(), EditLogradouro->text(), EditNumero->text(),
            EditComplemento->text(), EditBairro->text(),     EditCidade->text(),     EditEstado->text(),
            EditCEP->text()};
}

// Tells whether employees are included when people are counted or listed. Without a main window
// the answer is no.
bool VeFuncionarios()
{
    const TfrmMenuPrincipal* mw = frmMenuPrincipal();
    return mw && mw->contextoLogin().DepartamentoRH == QLatin1String("S");
}

// The right is looked up by user group, the form's object name and the button's name. Changing a
// form's objectName therefore also changes which right applies to it. Without a main window there
// is no group to check and the button stays allowed.
bool DireitoConfirmar(QWidget* form)
{
    const TfrmMenuPrincipal* menu = frmMenuPrincipal();
    if (!menu)
        return true;
    return TfrmCadastroPadrao::EstadoBotao(QString::number(menu->grupousuario), form->objectName(), QStringLiteral("btnConfirmar"));
}

// Goes through the form registry by name, so nothing here depends on the selection form's class.
// Without a main window the call does nothing.
void AbreSelecaoPessoas()
{
    if (TfrmMenuPrincipal* menu = frmMenuPrincipal())
        menu->AbreTelaRegistrada(QStringLiteral("TfrmSelecionarPessoas"));
}

namespace {

QPushButton* botaoDialogoEndereco(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QLatin1String(nome));
    // Keeps Enter in an address field from pressing the button; there it should only finish the
    // edit, which for the CEP also puts in the hyphen.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

}  // namespace printing::forms

using namespace printing::forms;

// Deletes itself on closing, so it must be created with `new`. `dados` is only used to fill the
// fields and isn't kept.
TfrmImpressaoEnvelope::TfrmImpressaoEnvelope(const people::DadosEnvelope& dados, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImpressaoEnvelope"));
    setWindowTitle(QStringLiteral("Impressão de Etiqueta"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    v->addLayout(form);
    monta(this, form, dados);
    auto* saltar = new QHBoxLayout;
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // Replaces the spin box's default range of 0 to 99; no limit is set here, so any integer
    // reaches PosicaoEtiqueta.
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    SpinEdit1->setValue(0);
    auto* l = new QLabel(QStringLiteral("&Saltar"), this);
    l->setBuddy(SpinEdit1);
    saltar->addWidget(l);
    saltar->addWidget(SpinEdit1);
    saltar->addWidget(new QLabel(QStringLiteral("Etiquetas na Primeira Página"), this));
    saltar->addStretch();
    v->addLayout(saltar);
    for (const char* nota : {"Usar Etiquetas Tamanho 2,54 cm x 10,16 cm", "em Folhas no Tamanho Carta"}) {
        auto* n = new QLabel(QString::fromUtf8(nota), this);
        QFont f = n->font();
        f.setBold(true);
        n->setFont(f);
        v->addWidget(n);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnImprimir = botaoDialogoEndereco(this, "btnImprimir", "&Imprimir");
    btnFechar = botaoDialogoEndereco(this, "btnFechar", "&Fechar");
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnFechar);
    v->addLayout(botoes);
    connect(btnImprimir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnImprimirClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

// The fields are read at the moment of the click, and the dialog stays open, so the user can
// correct the text or the number of skipped labels and print again.
void TfrmImpressaoEnvelope::btnImprimirClick()
{
    MostraPreviewComposto(PartesEtiquetaPessoa(texto(), SpinEdit1->value()), QStringLiteral("frmImpressaoEtiquetaPessoa"));
}

// Unlike the label dialog it doesn't delete itself on closing, because the installer creates it on
// the stack.
TfrmImpressaoEnvelopeNovo::TfrmImpressaoEnvelopeNovo(const people::DadosEnvelope& dados, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImpressaoEnvelopeNovo"));
    setWindowTitle(QStringLiteral("Impressão de Envelope"));
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    v->addLayout(form);
    monta(this, form, dados);
    auto* titulo = new QLabel(QStringLiteral("Opções para Impressão"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    v->addWidget(titulo);
    auto* opcoes = new QFormLayout;
    v->addLayout(opcoes);
    lk_modelorelatorio = new QComboBox(this);
    lk_modelorelatorio->setObjectName(QStringLiteral("lk_modelorelatorio"));
    lk_modelorelatorio->setPlaceholderText(QStringLiteral("<Selecione um modelo para a impressão>"));
    // The item order is part of the logic: the index is cast directly to ModeloEnvelope, so items
    // and enumeration have to stay in step.
    lk_modelorelatorio->addItems({QStringLiteral("Envelope Destinatário"), QStringLiteral("Envelope Remetente"),
                                  QStringLiteral("Cartão Destinatário A4")});
    auto* lm = new QLabel(QStringLiteral("&Modelo para impressão:"), this);
    lm->setBuddy(lk_modelorelatorio);
    opcoes->addRow(lm, lk_modelorelatorio);
    cbLogoMarca = new QCheckBox(QStringLiteral("Imprimir &Logo Marca da Zodurad"), this);
    cbLogoMarca->setObjectName(QStringLiteral("cbLogoMarca"));
    opcoes->addRow(QString(), cbLogoMarca);
    // Builds one margin row; as with the address fields, the reference parameter stores the new
    // widget in its member.
    const auto margem = [&](MargemSpin*& s, const char* nome, const char* rotulo) {
        s = new MargemSpin(this);
        s->setObjectName(QLatin1String(nome));
        auto* linha = new QHBoxLayout;
        linha->addWidget(s);
        linha->addWidget(new QLabel(QStringLiteral("mm"), this));
        linha->addStretch();
        auto* l = new QLabel(QString::fromUtf8(rotulo), this);
        l->setBuddy(s);
        opcoes->addRow(l, linha);
    };
    margem(mskMargemSuperior, "mskMargemSuperior", "Margem &Superior");
    margem(mskMargemEsquerda, "mskMargemEsquerda", "Margem Es&querda");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnImprimir = botaoDialogoEndereco(this, "btnImprimir", "&Imprimir");
    btnFechar = botaoDialogoEndereco(this, "btnFechar", "&Fechar");
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnFechar);
    v->addLayout(botoes);
    // Connected only now because ModeloChange uses the check box and both margin fields, which
    // have to exist by then.
    connect(lk_modelorelatorio, &QComboBox::currentIndexChanged, this, [this] { shell::runGuarded([this] { ModeloChange(); }); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnImprimirClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    lk_modelorelatorio->setCurrentIndex(0);
    // setCurrentIndex() signals only a real change of index. The direct call makes sure the first
    // model's margins are loaded either way.
    ModeloChange();
}

// Loads the margins stored for the chosen model over whatever the fields hold, so values typed for
// another model and not yet printed are lost. An index of -1, with only the placeholder showing,
// leaves everything as it is.
void TfrmImpressaoEnvelopeNovo::ModeloChange()
{
    const int m = lk_modelorelatorio->currentIndex();
    if (m < 0)
        return;
    // Disabling leaves the tick in place, so it is back in force when the user returns to an
    // envelope model. The print step must therefore test isEnabled() as well as isChecked().
    cbLogoMarca->setEnabled(m != int(pp::ModeloEnvelope::CartaoA4));
    const pp::MargensEnvelope g = pp::LeMargensEnvelope(shared::mainConnection().IBTransaction, pp::ModeloEnvelope(m));
    mskMargemSuperior->setValue(g.superior);
    mskMargemEsquerda->setValue(g.esquerda);
}

void TfrmImpressaoEnvelopeNovo::btnImprimirClick()
{
    const int m = lk_modelorelatorio->currentIndex();
    if (m < 0) {
        platform::ui::messageBox(QStringLiteral("Selecione um modelo para a impressão."));
        return;
    }
    const pp::ModeloEnvelope modelo = pp::ModeloEnvelope(m);
    // The margins are stored before the preview, also when it is closed
    // without printing.
    const pp::MargensEnvelope margens{pp::MargemDoTexto(mskMargemSuperior->cleanText()),
                                      pp::MargemDoTexto(mskMargemEsquerda->cleanText())};
    auto& conexao = shared::mainConnection();
    pp::GravaMargensEnvelope(conexao.IBTransaction, modelo, margens);
    // Committed before the preview opens, so the transaction isn't held open while the user looks
    // at it.
    conexao.IBTransaction.commitWork();
    // The margins of the last print stay available on the form after the database has been
    // written.
    ValorMargemSuperior = margens.superior;
    ValorMargemEsquerda = margens.esquerda;
    // The printing parameters are read only when a logo is really wanted; an empty array stands
    // for no logo all the way down to the layout.
    const QByteArray logo = cbLogoMarca->isChecked() && cbLogoMarca->isEnabled() ? printing::LeParametrosImpressao().logo
                                                                                 : QByteArray();
    MostraPreviewComposto(PartesEnvelope(texto(), modelo, margens, logo), QStringLiteral("frmRelatorioImpressaoEnvelope"));
}

// Fills the parameter area that the base form provides and reuses its confirm button, which only
// gets a new caption here.
TfrmParRelEtiquetas::TfrmParRelEtiquetas(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelEtiquetas"));
    setWindowTitle(QStringLiteral("Etiquetas para Correspondência"));
    QWidget* a = areaParametros();
    auto* v = new QVBoxLayout(a);
    auto* grupo = new QGroupBox(QStringLiteral("Opções para Impressão"), a);
    auto* g = new QVBoxLayout(grupo);
    // The zeros hold the place of the count, which FormActivate puts in. The spaces line up the
    // two counts.
    rbTodasPessoas = new QRadioButton(QStringLiteral("&Todas as Pessoas                                ( Qtde: 000.000 )"), grupo);
    rbTodasPessoas->setObjectName(QStringLiteral("rbTodasPessoas"));
    rbApenasSelecionados =
        new QRadioButton(QStringLiteral("Apenas as Pessoas &Selecionadas        ( Qtde: 000.000 )"), grupo);
    rbApenasSelecionados->setObjectName(QStringLiteral("rbApenasSelecionados"));
    rbTodasPessoas->setChecked(true);
    BitBtn1 = new QPushButton(QStringLiteral("&Alterar Seleção de Pessoas"), grupo);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    g->addWidget(rbTodasPessoas);
    g->addWidget(rbApenasSelecionados);
    g->addWidget(BitBtn1, 0, Qt::AlignLeft);
    v->addWidget(grupo);
    auto* form = new QFormLayout;
    cbModelo = new QComboBox(a);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    // As with the envelopes, the index is cast to the enumeration, here ModeloEtiqueta, so the
    // order of the items matters.
    cbModelo->addItems({QStringLiteral("Pimaco 6281 ( 25,4 x 101,6 mm)"), QStringLiteral("Pimaco 6180 ( 25,4 x 66,7 mm)")});
    auto* l = new QLabel(QStringLiteral("&Modelo de Etiqueta:"), a);
    l->setBuddy(cbModelo);
    form->addRow(l, cbModelo);
    v->addLayout(form);
    v->addStretch();
    btnConfirmar->setText(QStringLiteral("&Imprimir"));
    connect(BitBtn1, &QPushButton::clicked, this, [] { shell::runGuarded([] { AbreSelecaoPessoas(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    // Set by hand because the confirm button belongs to the base form and was created before these
    // fields, so it would otherwise come ahead of them.
    setTabOrder(rbTodasPessoas, BitBtn1);
    setTabOrder(BitBtn1, cbModelo);
    setTabOrder(cbModelo, btnConfirmar);
}

// The right to print is checked at each show, after the base class has done its own part, so the
// result set here is the one that stands. The object name given in the constructor is the key for
// it.
void TfrmParRelEtiquetas::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    btnConfirmar->setEnabled(DireitoConfirmar(this));
    cbModelo->setCurrentIndex(0);
    rbTodasPessoas->setFocus();
}

// Counts again at each activation, so a selection changed in the window opened by BitBtn1 shows up
// on return. Each caption is rebuilt from its current text, so its layout has to remain one that
// LegendaQuantidade can fill in repeatedly.
void TfrmParRelEtiquetas::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    auto& tr = shared::mainConnection().IBTransaction;
    const bool rh = VeFuncionarios();
    rbTodasPessoas->setText(pp::LegendaQuantidade(rbTodasPessoas->text(), pp::ContaPessoas(tr, false, rh)));
    rbApenasSelecionados->setText(pp::LegendaQuantidade(rbApenasSelecionados->text(), pp::ContaPessoas(tr, true, rh)));
}

void TfrmParRelEtiquetas::btnConfirmarClick()
{
    // Uses the same two filters as the counts, selected people only and employees included or not,
    // so list and captions agree. The rows are read afresh and not taken from the last count.
    const auto enderecos = pp::LeEnderecosCorrespondencia(shared::mainConnection().IBTransaction,
                                                          rbApenasSelecionados->isChecked(), VeFuncionarios());
    // Stops with a message before any layout is built, so an empty result never opens a preview.
    if (enderecos.empty()) {
        platform::ui::messageBox(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return;
    }
    MostraPreviewComposto(PartesEtiquetasCorrespondencia(enderecos, pp::ModeloEtiqueta(cbModelo->currentIndex())),
                          QStringLiteral("frmRelatorioEtiquetas"));
}

namespace printing::forms {

// Has to be called once before these forms are used. The people module gets a callback and so
// needs no knowledge of the dialog classes.
void installEtiquetasPessoas()
{
    shell::registerForm(QStringLiteral("TfrmParRelEtiquetas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelEtiquetas(parent); });
    people::setAbreImpressaoEnvelope([](people::TipoImpressaoEnvelope tipo, const people::DadosEnvelope& dados) {
        QWidget* pai = frmMenuPrincipal();
        // The label dialog is modeless: it is made with `new`, stays open beside the main window
        // and frees itself on closing. show() returns at once, hence raise() and activateWindow()
        // to bring it to the front.
        if (tipo == people::TipoImpressaoEnvelope::Etiqueta) {
            auto* d = new TfrmImpressaoEnvelope(dados, pai);
            d->show();
            d->raise();
            d->activateWindow();
            return;
        }
        // The envelope dialog is modal, so it can live on the stack: execDialog returns once it
        // has been closed, and the object is destroyed right after.
        TfrmImpressaoEnvelopeNovo d(dados, pai);
        platform::ui::execDialog(d);
    });
}

}  // namespace printing::forms
