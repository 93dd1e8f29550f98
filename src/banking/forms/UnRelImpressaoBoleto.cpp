/*
 * Prints boletos by turning TituloRegistro records into rows of a memory source and running one
 * fixed detail band over them, a page for a row. The column table near the top ties the parts
 * together: it names the columns, gives the order in which adiciona fills a row and sets the
 * length at which texts are cut. The constructor lays out the page before there are rows; the
 * caller then appends the boletos and renders, previews or saves. Pictures are read while a row is
 * appended, so the picture folder has to be set before that.
 */
#include "banking/forms/UnRelImpressaoBoleto.h"
#include "shared/UnDatas.h"

#include "platform/core/Paths.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

using banking::TituloRegistro;
using platform::report::Band;
using platform::report::BandKind;
using platform::report::BarcodeType;
using platform::report::Element;

namespace {

// The layout is drawn in screen pixels at 96 per inch; the report measures
// in tenths of a millimetre.
int rbPx(double pixels) { return qRound(pixels * 254.0 / 96.0); }
// Font sizes are given in pixels.
qreal rbPt(double pixels) { return pixels * 0.75; }

// Column, length (0: not cut).
const std::vector<std::pair<const char*, int>>& rbColunas()
{
    // The order is a contract with adiciona, which fills its vector by position: a column added,
    // moved or removed here needs the same change there, or later values print under the wrong
    // names. Dates and amounts arrive already formatted and have length 0, as do the two logos,
    // which are bytes.
    static const std::vector<std::pair<const char*, int>> c{
        {"ID_FINANCEIRO", 20}, {"NM_PESSOA", 100}, {"CD_EMPRESA", 15}, {"ENDERECO", 100}, {"NO_CEP", 10},
        {"CIDADEESTADO", 100}, {"NO_FONE", 15}, {"NO_FAX", 15}, {"NM_WEB_SITE", 150}, {"NM_E_EMAIL", 150},
        {"NO_CNPJ_CPF", 20}, {"NO_IE_RG", 50}, {"NM_CLIENTE", 100}, {"NO_COBRANCA", 50}, {"NO_DOCUMENTO", 20},
        {"CODIGO_CEDENTE", 50}, {"NOSSO_NUMERO", 50}, {"CARTEIRA", 30}, {"DT_EMISSAO", 0}, {"DT_VENCIMENTO", 0},
        {"VL_PRINCIPAL", 0}, {"VL_DOCUMENTO", 0}, {"VL_DEDUCOES", 0}, {"VL_ACRESCIMOS", 0}, {"NM_BANCO", 50},
        {"CD_BANCO", 10}, {"CD_BANCO_DV", 10}, {"NM_TITULAR", 100}, {"ENDERECO_TITULAR", 100}, {"CIDADE_TITULAR", 20},
        {"UF_TITULAR", 20}, {"CEP_TITULAR", 10}, {"NO_CNPJ_CPF_CLIENTE", 20}, {"ENDERECO_FATURAMENTO", 80},
        {"CEP_FAT", 10}, {"CIDADE_ESTADO_FAT", 100}, {"DS_LOCAL_PAGTO", 500}, {"SG_ESPECIE", 2}, {"CD_IDE", 1},
        {"ESP_DOC", 8}, {"NM_CONTATO", 50}, {"INSTRUCAO_1", 500}, {"INSTRUCAO_2", 500}, {"LINHA_DIGITAVEL", 70},
        {"CODIGO_BARRA", 150}, {"USO_BANCO", 10}, {"VL_OUTROS", 0},
        // What each page works out of its row.
        {"RECIBO", 0}, {"ROTULO_PAGADOR", 0}, {"TITULO_INSTRUCOES", 0}, {"CNPJ_TITULAR", 0}, {"CIDADE_UF_TITULAR", 0},
        {"ENDERECO_TITULAR_COMPLETO", 0}, {"SACADOR", 0}, {"CNPJ_SACADOR", 0}, {"CONTATO", 0}, {"LOGO_BANCO", 0},
        {"LOGO_EMPRESA", 0}};
    return c;
}

// Taken from the same table that adiciona walks, so the row source and the filling code cannot
// list different columns.
QStringList rbNomes()
{
    QStringList n;
    for (const auto& [c, t] : rbColunas())
        n << QLatin1String(c);
    return n;
}

// An invalid date prints as nothing, so a record without an issue or due date leaves its box
// empty.
QString rbData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString rbValor(const platform::Decimal& v) { return v.toBrazilian(2, true); }

// Empty bytes stand for no picture, whether the name is empty or the file is missing or cannot be
// opened; adiciona relies on that to fall back to the firm's logo. Reading stops at 8 * 1024 *
// 1024 = 8388608 bytes, which bounds what one picture adds to a row.
QByteArray rbLeArquivo(const QString& arquivo)
{
    if (arquivo.isEmpty())
        return {};
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(8 * 1024 * 1024);
}

// The scissors sign at the left end of a cut line, drawn as two rings and
// two crossing blades.
QImage rbTesoura()
{
    // Drawn at twice its size on the page: corte puts these 48 by 32 pixels into a box of 24 by
    // 16.
    QImage img(48, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2.5));
    p.drawEllipse(QRectF(3, 3, 11, 10));
    p.drawEllipse(QRectF(3, 19, 11, 10));
    p.drawLine(QPointF(13, 11), QPointF(45, 24));
    p.drawLine(QPointF(13, 21), QPointF(45, 8));
    return img;
}

}  // namespace

namespace banking::forms {

QString arquivoSemCaixa(const QString& pasta, const QString& nome)
{
    // The test is on the text alone, so a name such as a..b.jpg is turned down too. Names built
    // from a record's bank or company code may hold such characters and then count as not found.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome.contains(QLatin1String("..")))
        return QString();
    const QDir dir(pasta);
    // Folders are listed along with files because adiciona finds the picture folders themselves
    // with this search. Comparing entry by entry lets "imagens" match "Imagens" where the file
    // system tells cases apart; of two names that differ in case alone, the first listed wins.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (fi.fileName().compare(nome, Qt::CaseInsensitive) == 0)
            return fi.absoluteFilePath();
    return QString();
}

}  // namespace banking::forms

// The rows must exist before monta runs, since it stores a plain pointer to them in report_ and
// beforePrint reads them through this object. Replacing the row source later would mean setting
// report_.source again.
TfrmRelImpressaoBoleto::TfrmRelImpressaoBoleto()
    : linhas_(std::make_unique<platform::report::MemoryRowSource>(rbNomes())), pasta_(platform::programFolder())
{
    setObjectName(QStringLiteral("frmRelImpressaoBoleto"));
    monta();
}

TfrmRelImpressaoBoleto::~TfrmRelImpressaoBoleto() = default;

int TfrmRelImpressaoBoleto::quantidade() const { return linhas_->rowCount(); }

void TfrmRelImpressaoBoleto::AdicionaDados(const TituloRegistro& titulo) { adiciona(titulo, true); }
// The company code is dropped here even when the record has one, so the company picture comes from
// the parameters.
void TfrmRelImpressaoBoleto::AdicionaDadosMultiplos(const TituloRegistro& titulo) { adiciona(titulo, false); }

// Picks the pictures, lists the values in column order, cuts long texts and appends the row. The
// values are copied, so later changes to the record do not reach the page.
void TfrmRelImpressaoBoleto::adiciona(const TituloRegistro& t, bool comEmpresa)
{
    using banking::forms::arquivoSemCaixa;
    // A blank boleto prints underscores for the payer, the dates and the amounts, while
    // beneficiary, bank and billing number keep the record's values.
    const bool branco = t.boletoBranco;
    const QString linha(40, QLatin1Char('_'));
    const QString curto(12, QLatin1Char('_'));
    // Pictures only with the firm's logo in the parameters: then the bank's
    // logo in "imagens" and the company's in "Pessoas", else the firm's
    // logo. Without it the page prints the bank's name and no picture.
    const QByteArray logoParametros = banking::LogoEmpresa(shared::mainConnection().IBDezeridi);
    QByteArray logoBanco;
    QByteArray logoEmpresa;
    if (!logoParametros.isEmpty()) {
        // Bank code "123 " is trimmed and gives logo_banco_123.jpg, which also matches
        // LOGO_BANCO_123.JPG. A missing bank picture has no substitute picture: the bytes stay
        // empty and beforePrint shows the bank's name.
        logoBanco = rbLeArquivo(arquivoSemCaixa(arquivoSemCaixa(pasta_, QStringLiteral("imagens")),
                                                QStringLiteral("logo_banco_") + t.cdBanco.trimmed() + QStringLiteral(".jpg")));
        if (comEmpresa && !t.cdEmpresa.trimmed().isEmpty())
            logoEmpresa = rbLeArquivo(arquivoSemCaixa(arquivoSemCaixa(pasta_, QStringLiteral("Pessoas")),
                                                      t.cdEmpresa.trimmed() + QStringLiteral(".JPG")));
        // Covers a batch row, a record without company code and a company whose picture is missing
        // or unreadable.
        if (logoEmpresa.isEmpty())
            logoEmpresa = logoParametros;
    }

    // Formatting to text happens here so that a blank boleto can put underscores in the same
    // columns as dates and amounts. VL_OUTROS is a fixed 0,00. SACADOR and CNPJ_SACADOR are filled
    // under the same condition, which lets beforePrint decide by the first alone.
    std::vector<QVariant> v{
        t.idFinanceiro, t.nmPessoa, comEmpresa ? t.cdEmpresa : QString(), t.endereco, t.noCep, t.cidadeEstado, t.noFone,
        t.noFax, t.nmWebSite, t.nmEmail, t.noCnpjCpf, t.noIeRg, branco ? linha : t.nmCliente, t.noCobranca, t.noDocumento,
        t.codigoCedenteImpresso(), t.nossoNumero, t.carteira, branco ? curto : rbData(t.dtEmissao),
        branco ? curto : rbData(t.dtVencimento), branco ? curto : rbValor(t.vlPrincipal),
        branco ? curto : rbValor(t.vlDocumento), branco ? curto : rbValor(t.vlDeducoes),
        branco ? curto : rbValor(t.vlAcrescimos), t.nmBanco, t.cdBanco, t.cdBancoDv, t.nmTitular, t.enderecoTitular,
        t.cidadeTitular, t.ufTitular, t.cepTitular, branco ? curto : t.noCnpjCpfCliente,
        branco ? linha : t.enderecoFaturamento, branco ? curto : t.cepFat, branco ? linha : t.cidadeEstadoFat,
        t.dsLocalPagto, t.sgEspecie, t.cdIde, t.espDoc, t.nmContato, t.instrucao1, t.instrucao2, t.linhaDigitavel,
        t.codigoBarra, t.usoBanco, QStringLiteral("0,00"),
        t.recibo, t.rotuloPagador.isEmpty() ? QStringLiteral("Pagador:") : t.rotuloPagador, t.tituloInstrucoes(), t.cnpjTitular,
        t.cidadeTitular + QStringLiteral(" - ") + t.ufTitular,
        t.enderecoTitular + QStringLiteral(" - ") + t.cidadeTitular + QStringLiteral(" - ") + t.ufTitular,
        t.sacadorAvalista() ? t.nmPessoa : QString(), t.sacadorAvalista() ? t.noCnpjCpf : QString(),
        t.exibeContato ? t.nmContato : QString(), logoBanco, logoEmpresa};
    const auto& colunas = rbColunas();
    // The loop runs to the column count, so v must hold a value for each column. On a blank boleto
    // the 12 underscores of curto shrink to 10 in CEP_FAT, whose limit is 10, but stay 12 in
    // NO_CNPJ_CPF_CLIENTE, whose limit is 20.
    for (std::size_t i = 0; i < colunas.size(); ++i)
        if (colunas[i].second > 0 && v[i].typeId() == QMetaType::QString)
            v[i] = v[i].toString().left(colunas[i].second);
    linhas_->append(std::move(v));
}

// Builds the layout once, from top to bottom, in the pixel coordinates of the drawing. Fields
// refer to columns by name and get their content at rendering, so no row is needed yet; the
// compiler does not catch a misspelt column or element name.
void TfrmRelImpressaoBoleto::monta()
{
    report_.title = QStringLiteral("Impressão de Cobranças");
    // Margins are in tenths of a millimetre. They leave 2100 - 75 - 50 = 1975 across an A4 page,
    // and the full-width rules take rbPx(726) = 1921.
    report_.page.leftMargin = 75;
    report_.page.rightMargin = 50;
    report_.page.topMargin = 100;
    report_.page.bottomMargin = 100;
    report_.baseFont = QFont(QStringLiteral("Arial"));
    report_.baseFont.setPointSizeF(rbPt(13));
    report_.source = linhas_.get();

    // The band has to fit between the top and bottom margins: 2970 - 200 = 2770 on A4, against
    // rbPx(1037) = 2744. That leaves less than 10 pixels for the layout to grow.
    Band& b = report_.addBand(BandKind::Detail, rbPx(1037));
    b.name = QStringLiteral("RLBand1");
    b.newPageAfter = true;

    // These helpers hold references to the band and to each other, so they are for use within this
    // method; the closure kept for printing captures this alone. The default of 13 pixels gives
    // 9.75 points, the size of the base font.
    auto texto = [&b](double x, double y, double w, double h, const QString& s, double px = 13) -> Element& {
        return b.addText(rbPx(x), rbPx(y), rbPx(w), rbPx(h), s).withSize(rbPt(px));
    };
    auto campo = [&b](double x, double y, double w, double h, const char* f, double px = 13) -> Element& {
        return b.addField(rbPx(x), rbPx(y), rbPx(w), rbPx(h), QLatin1String(f)).withSize(rbPt(px));
    };
    // Box captions: 8 pixels, which is 6 points, in a strip 11 pixels high.
    auto rotulo = [&texto](double x, double y, double w, const QString& s) -> Element& { return texto(x, y, w, 11, s, 8); };
    auto horizontal = [&b](double x, double y, double w) { b.addLine(rbPx(x), rbPx(y), rbPx(w), 0).withPen(3); };
    auto vertical = [&b](double x, double y, double h) { b.addLine(rbPx(x), rbPx(y), 0, rbPx(h)).withPen(3); };
    const QImage tesoura = rbTesoura();
    // Scissors and dashes both begin 6 pixels above y, and the dashes start at x 28 to stay clear
    // of the sign, which is 24 wide.
    auto corte = [&](double y) {
        b.addImage(rbPx(0), rbPx(y - 6), rbPx(24), rbPx(16)).image = tesoura;
        texto(28, y - 6, 698, 14, QString(QStringLiteral("- ")).repeated(150), 9);
    };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;

    // 1. Delivery stub.
    b.addImage(rbPx(2), rbPx(10), rbPx(118), rbPx(75), QStringLiteral("LOGO_EMPRESA")).withName(QStringLiteral("imgLogoMarca2"));
    texto(133, 7, 250, 20, QStringLiteral("Protocolo de Entrega:"), 16).bold();
    texto(133, 30, 90, 18, QStringLiteral("Nº Cobrança:"));
    campo(225, 30, 200, 18, "NO_COBRANCA");
    texto(133, 52, 90, 18, QStringLiteral("Emissão:"));
    campo(225, 52, 200, 18, "DT_EMISSAO");
    texto(133, 72, 90, 18, QStringLiteral("Nosso Número:"));
    campo(225, 72, 200, 18, "NOSSO_NUMERO");
    // Date, hour, name and signature have no column behind them; they are filled in by hand on
    // delivery.
    texto(430, 7, 40, 18, QStringLiteral("Data:"));
    texto(470, 7, 130, 18, QStringLiteral("____/____/_______"));
    texto(610, 7, 40, 18, QStringLiteral("Hora:"));
    texto(650, 7, 75, 18, QStringLiteral("____:____"));
    texto(430, 45, 45, 18, QStringLiteral("Nome:"));
    horizontal(475, 60, 250);
    texto(430, 71, 45, 16, QStringLiteral("Ass:"));
    horizontal(475, 84, 250);
    corte(95);

    // 2. Collection document.
    b.addFrame(rbPx(0), rbPx(109), rbPx(723), rbPx(80));
    campo(6, 112, 595, 24, "NM_PESSOA", 19).bold();
    campo(6, 136, 595, 16, "ENDERECO");
    texto(6, 152, 35, 16, QStringLiteral("CEP:"));
    campo(41, 152, 90, 16, "NO_CEP");
    campo(135, 152, 460, 16, "CIDADEESTADO");
    texto(6, 169, 40, 16, QStringLiteral("Fone:"));
    campo(46, 169, 150, 16, "NO_FONE");
    texto(200, 169, 35, 16, QStringLiteral("Fax:"));
    campo(235, 169, 150, 16, "NO_FAX");
    // Uses the same LOGO_EMPRESA column as the stub, under another element name.
    b.addImage(rbPx(603), rbPx(111), rbPx(118), rbPx(75), QStringLiteral("LOGO_EMPRESA")).withName(QStringLiteral("imgLogoMarca"));
    texto(8, 191, 300, 20, QStringLiteral("Documento de Cobrança"), 16).bold();
    campo(8, 214, 435, 18, "NM_CLIENTE").bold();
    texto(8, 233, 90, 18, QStringLiteral("Nº Cobrança:"));
    campo(100, 233, 150, 18, "NO_COBRANCA");
    texto(255, 233, 65, 18, QStringLiteral("Emissão:"));
    campo(320, 233, 120, 18, "DT_EMISSAO");
    texto(8, 253, 205, 18, QStringLiteral("Agência/código do Beneficiário"));
    campo(215, 253, 230, 18, "CODIGO_CEDENTE");
    texto(8, 274, 100, 18, QStringLiteral("Nosso Número:"));
    campo(110, 274, 180, 18, "NOSSO_NUMERO");
    texto(295, 274, 65, 18, QStringLiteral("Carteira:"));
    campo(360, 274, 85, 18, "CARTEIRA");
    // This text is printed again in the compensation section. The box is 439 by 91 pixels here and
    // 494 by 85 there, so a long text has to be tried in both.
    campo(8, 294, 439, 91, "INSTRUCAO_1", 11).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    b.addFrame(rbPx(448), rbPx(199), rbPx(278), rbPx(69));
    texto(454, 205, 120, 22, QStringLiteral("Vencimento:"), 15).bold();
    campo(575, 205, 145, 22, "DT_VENCIMENTO", 15).bold().align(direita);
    texto(454, 237, 120, 22, QStringLiteral("Total a Pagar:"), 15).bold();
    campo(575, 237, 145, 22, "VL_DOCUMENTO", 15).bold().align(direita);
    b.addFrame(rbPx(448), rbPx(272), rbPx(277), rbPx(107));
    // Caption and column are paired in one table so that a line cannot show the amount of another.
    // The lines are 20 pixels apart, from 276 to 356; the last ends at 374, inside the frame that
    // closes at 272 + 107 = 379.
    const std::pair<const char*, const char*> valores[] = {{"Valor Principal", "VL_PRINCIPAL"}, {"Valor Outros", "VL_OUTROS"},
                                                           {"Valor Deduções", "VL_DEDUCOES"}, {"Valor Acréscimos", "VL_ACRESCIMOS"},
                                                           {"Valor Total", "VL_DOCUMENTO"}};
    for (int i = 0; i < 5; ++i) {
        texto(454, 276 + i * 20, 140, 18, QString::fromUtf8(valores[i].first));
        campo(595, 276 + i * 20, 125, 18, valores[i].second).align(direita);
    }
    horizontal(0, 387, 726);

    // 3. Payer's receipt; 4. compensation section: the same bank header.
    auto cabecalhoBanco = [&](double y, double r1, double r2, const char* logo) {
        // Logo and bank name share one place, and the name element is called like the logo with
        // "Nome" added, which beforePrint uses to show one of the two. r1 and r2 are the rules
        // around the bank code: 230 and 296 leave it 296 - 230 - 4 = 62 pixels. r2 must stay below
        // 300, where LINHA_DIGITAVEL begins.
        b.addImage(rbPx(0), rbPx(y), rbPx(226), rbPx(30), QStringLiteral("LOGO_BANCO")).withName(QLatin1String(logo));
        campo(0, y + 4, 226, 24, "NM_BANCO", 16).bold().withName(QLatin1String(logo) + QStringLiteral("Nome"));
        vertical(r1, y, 29);
        campo(r1 + 2, y + 2, r2 - r1 - 4, 26, "CD_BANCO_DV", 21).bold().align(centro);
        vertical(r2, y, 29);
        campo(300, y + 6, 426, 20, "LINHA_DIGITAVEL", 15).bold().align(direita);
        horizontal(0, y + 29, 726);
    };
    cabecalhoBanco(392, 230, 296, "imgLog3");
    campo(8, 427, 300, 18, "RECIBO").bold();
    rotulo(8, 452, 200, QStringLiteral("Beneficiário:"));
    campo(8, 467, 420, 16, "NM_TITULAR", 12);
    rotulo(430, 452, 100, QStringLiteral("CNPJ/CPF:"));
    campo(430, 467, 290, 16, "CNPJ_TITULAR", 12).withName(QStringLiteral("lbCnpjCpfTitularConta1"));
    rotulo(8, 486, 60, QStringLiteral("Endereço:"));
    campo(70, 484, 360, 16, "ENDERECO_TITULAR", 12);
    rotulo(430, 486, 180, QStringLiteral("Agência/código do Beneficiário:"));
    campo(590, 484, 130, 16, "CODIGO_CEDENTE", 12).align(direita);
    campo(70, 503, 250, 16, "CIDADE_UF_TITULAR", 12).withName(QStringLiteral("rlCidadeUFTitular"));
    rotulo(325, 505, 30, QStringLiteral("CEP:"));
    campo(355, 503, 75, 16, "CEP_TITULAR", 12);
    rotulo(430, 505, 80, QStringLiteral("Vencimento:"));
    campo(590, 503, 130, 16, "DT_VENCIMENTO", 12).align(direita);
    rotulo(8, 527, 80, QStringLiteral("Valor Pago:"));
    rotulo(200, 527, 80, QStringLiteral("Nº Documento:"));
    campo(280, 524, 145, 16, "NO_DOCUMENTO", 12);
    rotulo(430, 527, 120, QStringLiteral("Valor do Documento:"));
    campo(590, 524, 130, 16, "VL_DOCUMENTO", 12).align(direita);
    rotulo(430, 544, 80, QStringLiteral("Nosso Número:"));
    campo(540, 542, 180, 16, "NOSSO_NUMERO", 12).align(direita);
    campo(8, 544, 60, 14, "ROTULO_PAGADOR", 8);
    rotulo(200, 544, 60, QStringLiteral("CNPJ/CPF:"));
    campo(260, 542, 165, 16, "NO_CNPJ_CPF_CLIENTE", 12);
    campo(8, 558, 415, 16, "NM_CLIENTE", 12);
    horizontal(429, 560, 297);
    texto(429, 562, 297, 14, QStringLiteral("Autenticação Mecânica"), 11).align(centro);
    corte(583);

    // 4. Compensation section.
    cabecalhoBanco(590, 232, 298, "imgLog2");
    // Parts the left boxes from the value column, down to 620 + 257 = 877, just above the rule at
    // 878.
    vertical(502, 620, 257);
    // Draws a bottom rule; the top of a box is the rule above it. The calls below all measure from
    // 620, so 50, 91, 117 and 143 give rules at 670, 711, 737 and 763.
    auto caixa = [&](double y, double h) { horizontal(0, y + h, 726); };
    rotulo(4, 624, 200, QStringLiteral("Local de Pagamento"));
    campo(4, 636, 494, 31, "DS_LOCAL_PAGTO", 11).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    rotulo(506, 624, 200, QStringLiteral("Vencimento"));
    campo(506, 638, 214, 18, "DT_VENCIMENTO").bold().align(direita);
    caixa(620, 50);
    rotulo(4, 673, 100, QStringLiteral("Beneficiário "));
    campo(4, 682, 300, 12, "NM_TITULAR", 10);
    campo(310, 682, 190, 12, "CNPJ_TITULAR", 10).withName(QStringLiteral("lbCnpjCpfTitularConta"));
    campo(4, 696, 400, 14, "ENDERECO_TITULAR_COMPLETO", 10).withName(QStringLiteral("rlEnderecoTitular"));
    campo(410, 696, 90, 14, "CEP_TITULAR", 10).align(direita);
    rotulo(506, 673, 214, QStringLiteral("Agência/código do Beneficiário"));
    campo(506, 688, 214, 18, "CODIGO_CEDENTE").align(direita);
    caixa(620, 91);
    // Left edges shared by the two rows of small boxes below. Moving one moves both rows, but the
    // widths are given at each call and do not follow.
    const double c[] = {4, 110, 250, 350, 400};
    rotulo(c[0], 714, 100, QStringLiteral("Data do Documento"));
    campo(c[0], 724, 100, 14, "DT_EMISSAO", 12);
    rotulo(c[1], 714, 130, QStringLiteral("Nº do Documento"));
    campo(c[1], 724, 135, 14, "NO_COBRANCA", 12).align(centro);
    rotulo(c[2], 714, 100, QStringLiteral("Espécie de Documento"));
    campo(c[2], 724, 95, 14, "SG_ESPECIE", 12).align(centro);
    rotulo(c[3], 714, 45, QStringLiteral("Aceite"));
    campo(c[3], 724, 45, 14, "CD_IDE", 12).align(centro);
    rotulo(c[4], 714, 100, QStringLiteral("Data do Processamento"));
    // An expression is worked out at rendering, so the processing date is that day. A fixed text
    // would keep the day on which the form was built.
    b.addExpression(rbPx(c[4]), rbPx(724), rbPx(100), rbPx(14),
                    [](const platform::report::Context&) { return QVariant(rbData(shared::hoje())); })
        .withSize(rbPt(12))
        .align(centro)
        .withName(QStringLiteral("lbDtProcessamento"));
    rotulo(506, 714, 214, QStringLiteral("Nosso Número"));
    campo(506, 722, 214, 16, "NOSSO_NUMERO").align(direita);
    caixa(620, 117);
    rotulo(c[0], 739, 100, QStringLiteral("Uso do Banco"));
    campo(c[0], 749, 100, 14, "USO_BANCO", 11);
    rotulo(c[1], 739, 80, QStringLiteral("Carteira"));
    campo(c[1], 749, 135, 14, "CARTEIRA", 11);
    rotulo(c[2], 739, 60, QStringLiteral("Espécie"));
    campo(c[2], 749, 95, 14, "ESP_DOC", 11).withName(QStringLiteral("ESP_DOC"));
    rotulo(c[3], 739, 60, QStringLiteral("Quantidade"));
    texto(c[4] - 10, 749, 10, 14, QStringLiteral("x"), 11);
    rotulo(c[4], 739, 60, QStringLiteral("Valor"));
    rotulo(506, 739, 214, QStringLiteral("1 (=) Valor Documento"));
    campo(506, 748, 214, 16, "VL_DOCUMENTO").bold().align(direita);
    caixa(620, 143);
    campo(4, 765, 494, 12, "TITULO_INSTRUCOES", 8).withName(QStringLiteral("QRLabel26"));
    campo(4, 779, 494, 85, "INSTRUCAO_1", 11).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const char* const boxes[] = {"2 (-) Desconto / Abatimento", "3 (-) Outras Deduções", "4 (+) Mora / Multa",
                                 "5 (+) Outros Acréscimos", "6 (=) Valor Cobrado"};
    // The rules fall at 786, 809, 832, 855 and 878, the last at the height of the full-width rule
    // that closes the section. The boxes carry captions but no amounts.
    for (int i = 0; i < 5; ++i) {
        rotulo(506, 765 + i * 23, 214, QString::fromUtf8(boxes[i]));
        horizontal(502, 786 + i * 23, 224);
    }
    rotulo(4, 866, 300, QStringLiteral("Unidade Cedente: Agência"));
    horizontal(0, 878, 726);
    campo(4, 884, 60, 12, "ROTULO_PAGADOR", 8);
    campo(70, 884, 360, 16, "NM_CLIENTE").bold();
    rotulo(440, 886, 60, QStringLiteral("CNPJ/CPF:"));
    campo(500, 884, 220, 16, "NO_CNPJ_CPF_CLIENTE").bold();
    // Caption and contact field are named so that beforePrint can hide them together.
    texto(70, 901, 30, 16, QStringLiteral("A/C")).bold().withName(QStringLiteral("lbContato"));
    campo(100, 901, 400, 16, "CONTATO").bold().withName(QStringLiteral("dbNomeContato"));
    campo(70, 918, 600, 16, "ENDERECO_FATURAMENTO").bold();
    campo(70, 935, 100, 16, "CEP_FAT").bold();
    campo(175, 935, 450, 16, "CIDADE_ESTADO_FAT").bold();
    rotulo(4, 952, 100, QStringLiteral("Sacador / Avalista"));
    campo(105, 950, 360, 14, "SACADOR", 11).withName(QStringLiteral("dbEmpresaFat"));
    texto(470, 950, 60, 14, QStringLiteral("CNPJ/CPF:"), 11).withName(QStringLiteral("lbCNPJCPF"));
    campo(530, 950, 190, 14, "CNPJ_SACADOR", 11).withName(QStringLiteral("dbCnpjCpfFat"));
    horizontal(0, 966, 726);
    texto(422, 969, 304, 14, QStringLiteral("Autenticação Mecânica / FICHA DE COMPENSAÇÃO"), 11).align(direita);
    // 44 digits of Interleaved 2 of 5 at about 0.25 mm a narrow bar, about
    // 15 mm high.
    b.addBarcode(rbPx(20), rbPx(970), 1030, 135, BarcodeType::Interleaved2of5, QStringLiteral("CODIGO_BARRA"))
        .withName(QStringLiteral("codigoBarras"));
    // The bar code ends at rbPx(970) + 135 = 2701 and this strip starts at rbPx(1022) = 2704, so a
    // taller code would run into the cut line.
    corte(1028);

    // Per page: the bank's name where its logo is missing, the contact line
    // and the "Sacador / Avalista" caption of the row.
    b.beforePrint = [this](Band& band) {
        // The row read here is the one being printed. Visibility is set in both directions because
        // the same elements serve all pages: a logo hidden for one boleto would otherwise stay
        // hidden for the next.
        const bool temLogo = !linhas_->bytes(QStringLiteral("LOGO_BANCO")).isEmpty();
        for (const char* n : {"imgLog2", "imgLog3"}) {
            band.element(QLatin1String(n))->visible = temLogo;
            band.element(QLatin1String(n) + QStringLiteral("Nome"))->visible = !temLogo;
        }
        const bool contato = !linhas_->text(QStringLiteral("CONTATO")).isEmpty();
        band.element(QStringLiteral("lbContato"))->visible = contato;
        band.element(QStringLiteral("dbNomeContato"))->visible = contato;
        // Hides the CNPJ/CPF caption alone; "Sacador / Avalista" is a fixed text and prints with
        // an empty field beside it.
        band.element(QStringLiteral("lbCNPJCPF"))->visible = !linhas_->text(QStringLiteral("SACADOR")).isEmpty();
        return true;
    };
}

// Covers the rows appended so far, so the run's boletos must be in before the call.
platform::report::Document TfrmRelImpressaoBoleto::Gera() { return platform::report::render(report_); }

platform::ui::ReportPreview* TfrmRelImpressaoBoleto::Preview(const QString& nomeSugerido)
{
    auto* preview = new platform::ui::ReportPreview(Gera());
    preview->setObjectName(QStringLiteral("previewBoletos"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(nomeSugerido.isEmpty() ? report_.title : nomeSugerido);
    preview->setWindowModality(Qt::ApplicationModal);
    // The preview deletes itself on closing and takes this form, now its child, with it. The
    // caller must have created the form with new, must not delete it after this call and must not
    // use it once the window is closed.
    setParent(preview);
    // Showing does not wait for the user: the method returns while the window is still open.
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

// Works from report_ without a preview, and the form stays with its owner, unlike after Preview.
void TfrmRelImpressaoBoleto::SalvaPdf(const QString& arquivo) { platform::report::writePdf(report_, arquivo); }
