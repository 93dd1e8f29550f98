#include "printing/forms/UnCarteirinha.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/report/Renderer.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnEtiquetasPessoas.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using namespace platform::report;
namespace pp = printing::pessoas;

namespace printing::forms {

QImage ImagemCodigoCartao(const QString& codigo)
{
    const BarcodeShape s = encodeBarcode(BarcodeType::Code128, codigo.toUtf8());
    // Eight pixels a module, ten modules of white each side; the picture
    // keeps the proportions of its place on the card (69.3 x 15.1 mm).
    constexpr int kPixelsModulo = 8, kSilencio = 10;
    const int largura = (s.modules + 2 * kSilencio) * kPixelsModulo;
    const int altura = largura * 151 / 693;
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const int alturaTexto = altura / 4;
    const qreal escala = qreal(kPixelsModulo) * s.modules / s.size.width();
    const qreal alturaBarras = altura - alturaTexto - kPixelsModulo;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF& b : s.bars)
        p.drawRect(QRectF(kSilencio * kPixelsModulo + b.x() * escala, 0, b.width() * escala, alturaBarras));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(qMax(8, alturaTexto - 4));
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, altura - alturaTexto, largura, alturaTexto), Qt::AlignCenter, codigo);
    return img;
}

namespace {

class CarteirinhasPessoas : public ParteLayout {
public:
    CarteirinhasPessoas(const std::vector<pp::PessoaCartao>& pessoas, const QByteArray& fundo, const QDate& validade,
                 bool apenasCodigo)
        : pessoas_(pessoas), linhas_({QStringLiteral("I")})
    {
        qr.title = QStringLiteral("Imprimir Carteirinhas");
        qr.printIfEmpty = true;
        for (int i = 0; i < int(pessoas_.size()); ++i)
            linhas_.append({i});
        qr.source = &linhas_;
        Band& b = qr.addBand(BandKind::Detail, 495);
        b.name = QStringLiteral("QRBand1");
        Element& f = b.addImage(0, 3, 1656, 489).withName(QStringLiteral("QRImage1")).withFit(ImageFit::Stretch);
        f.image = QImage::fromData(fundo);
        foto_ = &b.addImage(34, 21, 270, 352).withName(QStringLiteral("imFoto")).withFit(ImageFit::Stretch);
        const Qt::Alignment centro = Qt::AlignCenter;
        nome_ = &texto(b, 307, 212, 564, 37, "qrlNome").align(centro);
        codigo_ = &texto(b, 307, 249, 564, 37, "qrlCodigo").align(centro);
        validade_ = &texto(b, 910, 164, 701, 45, "qrlValidade").withSize(10).bold().align(centro);
        modalidade_ = &texto(b, 910, 222, 701, 45, "qrlModalidade").withSize(10).bold().align(centro);
        for (Element* e : {nome_, codigo_, validade_, modalidade_})
            e->visible = !apenasCodigo;
        barras_ = &b.addImage(915, 296, 693, 151).withName(QStringLiteral("QRImage2")).withFit(ImageFit::Stretch);
        const QString textoValidade = QStringLiteral("Válida até ") + validade.toString(QStringLiteral("dd/MM/yyyy"));
        b.beforePrint = [this, textoValidade](Band&) {
            const pp::PessoaCartao& p = pessoas_[std::size_t(linhas_.value(QStringLiteral("I")).toInt())];
            nome_->text = p.nome;
            codigo_->text = p.codigo;
            // The photo of the person, or none: never the one of the card before.
            foto_->image = QImage::fromData(LeImagem(pp::ArquivoFotoPessoa(p.codigo), false));
            const QString modalidades = pp::ModalidadesCartao(p);
            modalidade_->text = modalidades.isEmpty() ? QString() : QStringLiteral("Modalidade: ") + modalidades;
            validade_->text = textoValidade;
            barras_->image = p.codigo.trimmed().isEmpty() ? QImage() : ImagemCodigoCartao(p.codigo.trimmed());
            return true;
        };
    }

private:
    std::vector<pp::PessoaCartao> pessoas_;
    MemoryRowSource linhas_;
    Element* foto_ = nullptr;
    Element* nome_ = nullptr;
    Element* codigo_ = nullptr;
    Element* validade_ = nullptr;
    Element* modalidade_ = nullptr;
    Element* barras_ = nullptr;
};

}  // namespace

PartesLayout PartesCarteirinhas(const std::vector<pp::PessoaCartao>& pessoas, const QByteArray& fundo,
                                const QDate& validade, bool apenasCodigo)
{
    PartesLayout p;
    p.push_back(std::make_unique<CarteirinhasPessoas>(pessoas, fundo, validade, apenasCodigo));
    return p;
}

}  // namespace printing::forms

using namespace printing::forms;

TfrmParRelImpressaoCarteirinha::TfrmParRelImpressaoCarteirinha(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelImpressaoCarteirinha"));
    setWindowTitle(QStringLiteral("Imprimir Cartão de Identificação"));
    QWidget* a = areaParametros();
    auto* v = new QVBoxLayout(a);
    auto* grupo = new QGroupBox(QStringLiteral("Opções para Impressão"), a);
    auto* g = new QVBoxLayout(grupo);
    rbPessoa = new QRadioButton(QStringLiteral("Apenas &Uma Pessoa"), grupo);
    rbPessoa->setObjectName(QStringLiteral("rbPessoa"));
    rbPessoa->setChecked(true);
    RxDBLookupCombo1 = new QComboBox(grupo);
    RxDBLookupCombo1->setObjectName(QStringLiteral("RxDBLookupCombo1"));
    RxDBLookupCombo1->setMinimumWidth(360);
    rbApenasSelecionados =
        new QRadioButton(QStringLiteral("Apenas as Pessoas &Selecionadas        ( Qtde: 000.000 )"), grupo);
    rbApenasSelecionados->setObjectName(QStringLiteral("rbApenasSelecionados"));
    BitBtn1 = new QPushButton(QStringLiteral("&Alterar Seleção de Pessoas"), grupo);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    g->addWidget(rbPessoa);
    g->addWidget(RxDBLookupCombo1);
    g->addWidget(rbApenasSelecionados);
    g->addWidget(BitBtn1, 0, Qt::AlignLeft);
    v->addWidget(grupo);
    auto* form = new QFormLayout;
    DateEdit1 = new QDateEdit(a);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* l = new QLabel(QStringLiteral("Data de &Validade:"), a);
    l->setBuddy(DateEdit1);
    form->addRow(l, DateEdit1);
    v->addLayout(form);
    CheckBox1 = new QCheckBox(QStringLiteral("Imprimir apenas o &Código de Barras"), a);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    v->addWidget(CheckBox1);
    v->addStretch();
    btnConfirmar->setText(QStringLiteral("&Imprimir"));
    connect(BitBtn1, &QPushButton::clicked, this, [] { shell::runGuarded([] { AbreSelecaoPessoas(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(rbPessoa, RxDBLookupCombo1);
    setTabOrder(RxDBLookupCombo1, BitBtn1);
    setTabOrder(BitBtn1, DateEdit1);
    setTabOrder(DateEdit1, CheckBox1);
    setTabOrder(CheckBox1, btnConfirmar);
}

void TfrmParRelImpressaoCarteirinha::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    btnConfirmar->setEnabled(DireitoConfirmar(this));
    rbPessoa->setFocus();
}

void TfrmParRelImpressaoCarteirinha::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    auto& tr = shared::mainConnection().IBTransaction;
    const QVariant atual = RxDBLookupCombo1->currentData();
    RxDBLookupCombo1->clear();
    RxDBLookupCombo1->addItem(QString(), 0);
    for (const auto& [id, nome] : pp::LeClientesCartao(tr))
        RxDBLookupCombo1->addItem(nome, id);
    const int i = RxDBLookupCombo1->findData(atual);
    RxDBLookupCombo1->setCurrentIndex(i >= 0 ? i : 0);
    // The cards print every selected person: the count is theirs.
    rbApenasSelecionados->setText(pp::LegendaQuantidade(rbApenasSelecionados->text(), pp::ContaPessoas(tr, true, true)));
    DateEdit1->setDate(shared::hoje().addDays(365));
}

void TfrmParRelImpressaoCarteirinha::btnConfirmarClick()
{
    auto& tr = shared::mainConnection().IBTransaction;
    const QByteArray fundo = pp::LeImagemCartao(tr);
    if (fundo.trimmed().isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Arquivo de imagem do Cartão de Identificação não encontrado.\r"
                                                "Selecione o arquivo em Configurações Gerais"),
                                 platform::ui::Icon::Warning);
        return;
    }
    const int id = RxDBLookupCombo1->currentData().toInt();
    if (rbPessoa->isChecked() && id <= 0) {
        platform::ui::messageBox(QStringLiteral("Selecione uma pessoa para impressão do cartão de identificação."),
                                 platform::ui::Icon::Warning);
        RxDBLookupCombo1->setFocus();
        return;
    }
    const auto pessoas = pp::LePessoasCartao(tr, rbPessoa->isChecked() ? id : 0);
    MostraPreviewComposto(PartesCarteirinhas(pessoas, fundo, DateEdit1->date(), CheckBox1->isChecked()),
                          QStringLiteral("frmRelCarteirinhasAlunosImg"));
}

namespace printing::forms {

void installCarteirinha()
{
    shell::registerForm(QStringLiteral("TfrmParRelImpressaoCarteirinha"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelImpressaoCarteirinha(parent); });
}

}  // namespace printing::forms
