#include "printing/forms/UnLayoutComposto.h"

#include "platform/core/Format.h"
#include "platform/ui/ReportPreview.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnMolduraImpressao.h"
#include "shared/UnTexto.h"

#include <QFileInfo>
#include <QFontMetricsF>

using namespace platform::report;

namespace printing::forms {

ParteLayout::ParteLayout()
{
    qr.page.leftMargin = qr.page.rightMargin = qr.page.topMargin = qr.page.bottomMargin = 100;
    qr.printIfEmpty = true;
    qr.baseFont = QFont(QStringLiteral("Arial"));
    qr.baseFont.setPointSizeF(8);
}

Element& ParteLayout::texto(Band& b, int x, int y, int w, int h, const char* nome)
{
    return b.addText(x, y, w, h, QString()).withName(QLatin1String(nome));
}

void ParteLayout::poe(const char* nome, const QString& valor) const
{
    if (Element* e = el(nome))
        e->text = valor;
}

void ParteLayout::mostra(const char* nome, bool visivel) const
{
    if (Element* e = el(nome))
        e->visible = visivel;
}

QueryRowSource& ParteLayout::fonte(platform::db::Rows& rows)
{
    fontes_.push_back(std::make_unique<QueryRowSource>(rows.query()));
    return static_cast<QueryRowSource&>(*fontes_.back());
}

MemoryRowSource& ParteLayout::umaLinha()
{
    auto m = std::make_unique<MemoryRowSource>(QStringList{QStringLiteral("LINHA")});
    m->append({1});
    fontes_.push_back(std::move(m));
    return static_cast<MemoryRowSource&>(*fontes_.back());
}

Document GeraComposto(const PartesLayout& partes)
{
    std::vector<Report*> reports;
    for (const auto& p : partes)
        reports.push_back(&p->qr);
    return renderComposite(reports);
}

namespace {

// Keeps the parts as long as their preview shows them.
class DonoPartesLayout : public QObject {
public:
    DonoPartesLayout(PartesLayout partes, QObject* parent) : QObject(parent), partes_(std::move(partes)) {}

private:
    PartesLayout partes_;
};

}  // namespace

void MostraPreviewComposto(PartesLayout partes, const QString& nome)
{
    Document doc = GeraComposto(partes);
    const QString titulo = partes.empty() ? QString() : partes.front()->qr.title;
    auto* preview = new platform::ui::ReportPreview(std::move(doc));
    new DonoPartesLayout(std::move(partes), preview);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setObjectName(nome);
    preview->setWindowTitle(titulo);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->showMaximized();
    preview->fitPage();
}

BlocoEmpresa::BlocoEmpresa(ParteLayout& parte, Band& b) : parte_(parte)
{
    logo_ = &b.addImage(0, 0, 400, 260).withName(QStringLiteral("imgLogoMarca")).withFit(ImageFit::KeepAspect);
    cabecalho_ = &b.addImage(0, 0, 1900, 270).withName(QStringLiteral("imgCabecalho")).withFit(ImageFit::KeepAspect);
    const auto t = [&](int y, const char* nome, bool negrito = false) {
        Element& e = parte.texto(b, 420, y, 1480, 45, nome);
        e.bold(negrito);
        bloco_.push_back(&e);
        return &e;
    };
    t(0, "lblEmpresaNome", true)->withSize(11);
    t(55, "lblEmpresaEndereco");
    t(100, "lblEmpresaBairro");
    t(145, "lblEmpresaFones");
    t(190, "lblEmpresaCNPJ");
    t(235, "lblEmpresaWeb");
    bloco_.push_back(logo_);
}

void BlocoEmpresa::preenche(int idEmpresa, int idNatOperacao, bool fotoPessoa, bool fotoComoCabecalho)
{
    const platform::db::Rows e = AbreEmitenteLayout(idEmpresa);
    const ContatosPessoa c = LeContatosPessoa(idEmpresa);
    const auto s = [&](const char* campo) { return e.eof() ? QString() : e[campo].asString().trimmed(); };
    QString rua = s("NM_LOGRADOURO");
    if (!s("DS_NUMERO").isEmpty())
        rua += QStringLiteral(", Nº ") + s("DS_NUMERO");
    if (!s("DS_COMPLEMENTO").isEmpty())
        rua += QStringLiteral(" - ") + s("DS_COMPLEMENTO");
    parte_.poe("lblEmpresaNome", s("NM_PESSOA"));
    parte_.poe("lblEmpresaEndereco", rua);
    parte_.poe("lblEmpresaBairro", QStringLiteral("Bairro: ") + s("NM_BAIRRO") + QStringLiteral(" - CEP: ")
                                       + CepFormatado(s("NO_CEP")) + QStringLiteral(" - ") + s("NM_CIDADE")
                                       + QStringLiteral(" - ") + s("SG_ESTADO"));
    parte_.poe("lblEmpresaFones", QStringLiteral("Fone: ") + c.fone.trimmed() + QStringLiteral("   Fax: ") + c.fax.trimmed()
                                      + QStringLiteral("   e-mail: ") + c.email.trimmed());
    parte_.poe("lblEmpresaCNPJ", QStringLiteral("CNPJ: ") + FormataCNPJCPF(s("NO_CNPJ_CPF"))
                                     + QStringLiteral("   Inscr.Est: ") + s("NO_IE_RG"));
    parte_.poe("lblEmpresaWeb", s("NM_WEB_SITE").isEmpty() ? QString() : QStringLiteral("Web Site: ") + s("NM_WEB_SITE"));
    // The person photo: "Pessoas/<code>.JPG" of the shared data folder.
    const QString codigo = s("CD_PESSOA");
    const QString foto = codigo.isEmpty() ? QString() : ArquivoPastaDados({QStringLiteral("Pessoas"), codigo + QStringLiteral(".JPG")});
    QImage logo;
    if (fotoPessoa && !foto.isEmpty())
        logo = QImage::fromData(LeImagem(foto, false));
    if (logo.isNull())
        logo = QImage::fromData(LeParametrosImpressao().logo);
    logo_->image = logo;
    bool timbrado = false;
    if (fotoComoCabecalho) {
        const bool usa = s("CT_EMPRESA") == QLatin1String("S") && !foto.isEmpty();
        cabecalho_->image = usa ? QImage::fromData(LeImagem(foto, false)) : QImage();
        timbrado = !cabecalho_->image.isNull();
        cabecalho_->visible = timbrado;
    } else {
        timbrado = AplicaPapelTimbrado(*cabecalho_, {}, idNatOperacao);
    }
    for (Element* el : bloco_)
        el->visible = !timbrado;
}

ParteComEmpresa::ParteComEmpresa()
{
    Band& h = qr.addBand(BandKind::PageHeader, 290);
    empresa_ = std::make_unique<BlocoEmpresa>(*this, h);
}

Band& RodapePadrao(ParteLayout& parte, bool nomes, bool)
{
    Band& f = parte.qr.addBand(BandKind::PageFooter, 110);
    f.addLine(0, 5, 1900, 0);
    if (nomes) {
        const ParametrosImpressao p = LeParametrosImpressao();
        f.addText(0, 15, 900, 40, p.nomeEmpresa);
    }
    f.addText(0, 60, 100, 40, QStringLiteral("Data:"));
    f.addSystem(100, 60, 200, 40, SystemData::Date);
    f.addSystem(300, 60, 200, 40, SystemData::Time);
    f.addText(1550, 60, 150, 40, QStringLiteral("Página")).align(Qt::AlignRight | Qt::AlignVCenter);
    f.addSystem(1710, 60, 190, 40, SystemData::PageNumber);
    return f;
}

void AplicaRodape(Element& imagem, int idNatOperacao)
{
    const QString arquivo = ArquivoRodape(idNatOperacao);
    imagem.image = arquivo.isEmpty() ? QImage() : QImage::fromData(LeImagem(arquivo, true));
    imagem.visible = !imagem.image.isNull();
}

QString Dinheiro2(const platform::Decimal& v) { return platform::formatFloat(v, QStringLiteral("###,##0.00")); }

QString Mascara(const platform::Decimal& v, const QString& mascara)
{
    return platform::formatFloat(v, mascara.isEmpty() ? QStringLiteral("###,##0.00") : mascara);
}

QString CepFormatado(const QString& cep)
{
    return cep.isEmpty() ? QString() : cep.left(5) + QLatin1Char('-') + cep.mid(5, 3);
}

QString DataBr(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString TextoQueCabe(const Element& e, const QString& texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t.isEmpty() || e.width <= 0 || e.height <= 0)
        return t;
    // Measured as the report paints: hundredths of a millimetre, the
    // font's size in those units, unhinted.
    QFont f(e.font);
    const qreal pontos = e.font.pointSizeF() > 0 ? e.font.pointSizeF() : 10.0;
    f.setPixelSize(qMax(1, qRound(pontos * 2540.0 / 72.0)));
    f.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF fm(f);
    const int flags = int(e.alignment) | Qt::TextWordWrap;
    const auto cabe = [&](const QString& s) {
        return fm.boundingRect(QRectF(0, 0, e.width * 10.0, 1e7), flags, s).height() <= e.height * 10.0 + 0.5;
    };
    if (cabe(t))
        return t;
    qsizetype cabem = 0, naoCabem = t.size();
    while (naoCabem - cabem > 1) {
        const qsizetype meio = (cabem + naoCabem) / 2;
        (cabe(t.left(meio)) ? cabem : naoCabem) = meio;
    }
    // Cut where a word ends, unless the line holds a single long word.
    qsizetype fim = cabem;
    while (fim > 0 && !t.at(fim).isSpace() && !t.at(fim - 1).isSpace())
        --fim;
    return (fim > 0 ? t.left(fim) : t.left(cabem)).trimmed();
}

Element& CodigoBarrasNaCaixa(Band& b, int x, int y, int w, int h, const QString& codigo)
{
    constexpr int kZonaQuieta = 10;  // narrow modules each side of a Code 128
    int largura = w;
    if (!codigo.isEmpty()) {
        try {
            const int modulos = encodeBarcode(BarcodeType::Code128, codigo.toUtf8()).modules;
            if (modulos > 0)
                largura = int(qint64(w) * modulos / (modulos + 2 * kZonaQuieta));
        } catch (const ReportError&) {
            // The report refuses the code with its reason when it renders.
        }
    }
    return b.addBarcode(x + (w - largura) / 2, y, largura, h, BarcodeType::Code128, QString(), codigo);
}

}  // namespace printing::forms
