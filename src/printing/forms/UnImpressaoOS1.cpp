#include "printing/forms/UnImpressaoOS1.h"
#include "shared/UnDatas.h"

#include "commercial/UnEtiquetasOperacao.h"
#include "platform/core/Format.h"
#include "platform/ui/ReportPreview.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnLeiturasServicos.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnLayoutServico.h"
#include "shared/UnCampoFixo.h"

#include <QDateTime>

using namespace platform::report;
using namespace printing::forms::servico;
using platform::Decimal;

namespace printing::forms {

namespace {

// Millimetres with one decimal, in the engine's tenths.
constexpr int mmOS(double mm) { return int(mm * 10 + 0.5); }

const Qt::Alignment kDireitaOS2 = Qt::AlignRight | Qt::AlignVCenter;

// A value placed on a pre-printed form: a named text at x, y (tenths).
Element& noFormulario(ParteLayout& p, Band& b, double x, double y, double w, const char* nome)
{
    return p.texto(b, mmOS(x), mmOS(y), mmOS(w), 40, nome);
}

// Keeps OS2's parts as long as their preview shows them.
class DonoPartesOS2 : public QObject {
public:
    DonoPartesOS2(PartesLayout partes, QObject* parent) : QObject(parent), partes_(std::move(partes)) {}

private:
    PartesLayout partes_;
};

void mostraPreviewOS(Document doc, const QString& titulo, const QString& nome, PartesLayout partes)
{
    auto* preview = new platform::ui::ReportPreview(std::move(doc));
    new DonoPartesOS2(std::move(partes), preview);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setObjectName(nome);
    preview->setWindowTitle(titulo);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->showMaximized();
    preview->fitPage();
}

}  // namespace

// --- OS1 ---

QStringList LinhasReclamacaoOS1(const QString& defeito)
{
    const QString texto = RemoveAcentos(RemoveQuebrasLinha(defeito)).simplified();
    const int limites[] = {140, 140, 140, 100};
    QStringList linhas;
    int de = 0;
    for (int limite : limites) {
        QString resto = texto.mid(de);
        if (resto.size() <= limite) {
            linhas << resto;
            de = texto.size();
            continue;
        }
        // Break at the last blank that keeps the line within its limit.
        int corte = resto.left(limite + 1).lastIndexOf(QLatin1Char(' '));
        if (corte <= 0)
            corte = limite;
        linhas << resto.left(corte).trimmed();
        de += corte;
        while (de < texto.size() && texto.at(de) == QLatin1Char(' '))
            ++de;
    }
    return linhas;
}

TfrmImpressaoOS1::TfrmImpressaoOS1()
{
    qr.title = QStringLiteral("Ordem de Serviço - OS1");
    qr.page.width = 2200;
    qr.page.length = 3005;
    qr.page.leftMargin = qr.page.rightMargin = qr.page.topMargin = qr.page.bottomMargin = 100;
    qr.printIfEmpty = false;
    qr.baseFont.setPointSizeF(9);
    // After the first page the blocks start 70 mm lower.
    Band& h = qr.addBand(BandKind::PageHeader, 0);
    qr.startPage = [this, &h](int pagina) { h.height = pagina > 1 && controle ? 700 : 0; };
    qr.beforePrint = [this] { controle = false; };
    Band& g = qr.addBand(BandKind::Detail, mmOS(26.2));
    g.name = QStringLiteral("QRGroup1");
    noFormulario(*this, g, 0, 9.0, 92.9, "NM_PESSOA");
    noFormulario(*this, g, 96.8, 9.0, 36, "NM_CIDADE");
    noFormulario(*this, g, 134.9, 9.0, 28, "SG_ESTADO");
    noFormulario(*this, g, 165.6, 9.3, 34, "NO_FONE");
    noFormulario(*this, g, 0, 17.5, 179.7, "lblEndereco");
    noFormulario(*this, g, 165.6, 0.5, 34, "lblSerieNumero").bold();
    g.beforePrint = [this](Band&) {
        // The first block marks the later pages' extra top margin.
        if (qr.layout && qr.layout->pageNumber() >= 1 && !controle)
            controle = true;
        return true;
    };
    Band& eq = qr.addChild(g, mmOS(10.3));
    eq.addField(0, mmOS(0.3), mmOS(118.8), 40, QStringLiteral("DS_PRODUTO"));
    eq.addField(mmOS(130.2), mmOS(0.3), mmOS(30), 40, QStringLiteral("NO_SERIE"));
    noFormulario(*this, eq, 163.8, 0.3, 36, "DS_TP_OPERACAO");
    Band& data = qr.addChild(eq, mmOS(7.9));
    noFormulario(*this, data, 0, 0.3, 120, "DS_DEPARTAMENTO");
    const QDateTime agora = shared::agoraEmpresa();
    data.addText(mmOS(124.9), 0, 60, 40, agora.toString(QStringLiteral("dd")));
    data.addText(mmOS(131.2), 0, 60, 40, agora.toString(QStringLiteral("MM")));
    data.addText(mmOS(137.6), 0, 60, 40, agora.toString(QStringLiteral("yy")));
    data.addText(mmOS(143.9), 0, 120, 40, agora.toString(QStringLiteral("hh:mm")));
    Band& contato = qr.addChild(data, mmOS(6.1));
    noFormulario(*this, contato, 0, 0.3, 180, "NM_CONTATO");
    Band& reclamacao = qr.addChild(contato, mmOS(18.8));
    const double topos[] = {0.5, 5.0, 9.5, 14.3};
    const char* nomes[] = {"lblReclamacao1", "lblReclamacao2", "lblReclamacao3", "lblReclamacao4"};
    for (int k = 0; k < 4; ++k)
        noFormulario(*this, reclamacao, 14.8, topos[k], 185, nomes[k]).withSize(7);
    reclamacao.beforePrint = [this](Band&) {
        const QStringList linhas = LinhasReclamacaoOS1(qr.source->text(QStringLiteral("TX_DEFEITO_CLIENTE")));
        poe("lblReclamacao1", linhas.value(0));
        poe("lblReclamacao2", linhas.value(1));
        poe("lblReclamacao3", linhas.value(2));
        poe("lblReclamacao4", linhas.value(3));
        return true;
    };
}

void TfrmImpressaoOS1::Abre(int idNfComercio, int margemSuperior)
{
    if (margemSuperior != 0)
        qr.page.topMargin = margemSuperior * 10;
    IBQ_Comercio = AbreDocumentoServico(idNfComercio);
    IBQ_Itens = AbreSeriesServico(idNfComercio);
    qr.source = &fonte(IBQ_Itens);
    const platform::db::Rows& doc = IBQ_Comercio;
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return textoDe(doc, campo); };
    poe("NM_PESSOA", s("NM_DESTINATARIO"));
    poe("NM_CIDADE", s("FAT_CIDADE"));
    poe("SG_ESTADO", s("FAT_UF"));
    for (const char* campo : {"NO_FONE", "DS_DEPARTAMENTO", "NM_CONTATO", "DS_TP_OPERACAO"})
        poe(campo, s(campo));
    QString endereco = s("FAT_LOGRADOURO");
    if (!s("FAT_NUMERO").isEmpty())
        endereco += QStringLiteral(", Nº ") + s("FAT_NUMERO");
    if (!s("FAT_COMPLEMENTO").isEmpty())
        endereco += QStringLiteral(" - ") + s("FAT_COMPLEMENTO");
    if (!s("FAT_BAIRRO").isEmpty())
        endereco += QStringLiteral(" - ") + s("FAT_BAIRRO");
    poe("lblEndereco", endereco);
    poe("lblSerieNumero", s("DS_SERIE_NF") + QStringLiteral(" - ") + s("NR_NOTA_FISCAL"));
}

PartesLayout PartesOS1(int idNfComercio)
{
    PartesLayout partes;
    auto p = std::make_unique<TfrmImpressaoOS1>();
    const int nat = AbreDocumentoServico(idNfComercio)["ID_NAT_OPERACAO"].asInteger();
    p->Abre(idNfComercio, commercial::MargemSuperiorOS1(nat));
    partes.push_back(std::move(p));
    return partes;
}

bool ImprimeOS1()
{
    MostraPreviewComposto(PartesOS1(contextoImpressao().idNfComercio), QStringLiteral("previewImpressaoOS1"));
    return true;
}

// --- OS2 ---

TfrmImpressaoOS2::TfrmImpressaoOS2()
{
    qr.title = QStringLiteral("Ordem de Serviço - OS2");
    qr.printIfEmpty = false;
    Band& t = qr.addBand(BandKind::Title, 380);
    t.addImage(0, 0, 300, 180).withName(QStringLiteral("imgLogoMarca")).withFit(ImageFit::KeepAspect);
    texto(t, 320, 0, 1580, 50, "NOME_EMPRESA").withSize(11).bold();
    texto(t, 320, 50, 1580, 40, "lblEnderecoEmpresa");
    campo(*this, t, 320, 95, QStringLiteral("Fone:"), 90, "NO_FONE_EMPRESA", 500);
    campo(*this, t, 950, 95, QStringLiteral("Fax:"), 80, "NO_FAX_EMPRESA", 500);
    t.addLine(0, 190, 1900, 0);
    texto(t, 0, 200, 1000, 50, "lbTitulo").withSize(12).bold();
    texto(t, 1000, 200, 450, 50, "lblSerieNumero").withSize(11).bold();
    campo(*this, t, 1470, 205, QStringLiteral("Emissão:"), 150, "DT_EMISSAO", 280);
    campo(*this, t, 0, 265, QStringLiteral("Cliente:"), 140, "NOME_CLIENTE", 1000);
    campo(*this, t, 1200, 265, QStringLiteral("Contato:"), 150, "NM_CONTATO", 550);
    campo(*this, t, 0, 315, QStringLiteral("Fone:"), 100, "NO_FONE", 500);
    campo(*this, t, 700, 315, QStringLiteral("Fone2\\Fax:"), 190, "NO_FAX", 500);
    Band& d = qr.addBand(BandKind::Detail, 100);
    d.addLine(0, 3, 1900, 0).withPen(1);
    rotulo(d, 0, 10, 500, QStringLiteral("Descrição do Equipamento:"));
    d.addField(0, 55, 1100, 40, QStringLiteral("DS_PRODUTO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    rotulo(d, 1150, 10, 140, QStringLiteral("Modelo:"));
    d.addField(1290, 10, 610, 40, QStringLiteral("NM_MODELO"));
    rotulo(d, 1150, 55, 160, QStringLiteral("Nº Série:"));
    d.addField(1310, 55, 590, 40, QStringLiteral("NO_SERIE"));
    Band* pai = &d;
    const std::pair<const char*, const char*> textos[] = {{"Defeito Reclamado:", "TX_DEFEITO_CLIENTE"},
                                                          {"Defeito Encontrado:", "TX_INFORMACOES_TECNICAS"},
                                                          {"Serviço Executado:", "TX_SERVICOS_EXECUTADOS"}};
    for (const auto& [titulo, campoTexto] : textos) {
        Band& b = qr.addChild(*pai, 95);
        rotulo(b, 0, 5, 500, QString::fromUtf8(titulo));
        b.addField(0, 50, 1900, 40, QLatin1String(campoTexto)).wrap().align(Qt::AlignLeft | Qt::AlignTop);
        pai = &b;
    }
}

void TfrmImpressaoOS2::Abre(int idNfComercio)
{
    IBQ_Comercio = AbreSeriesServico(idNfComercio);
    qr.source = &fonte(IBQ_Comercio);
    el("imgLogoMarca")->image = QImage::fromData(LeParametrosImpressao().logo);
    poe("lbTitulo", contextoImpressao().NmImpressao);
    const platform::db::Rows doc = AbreDocumentoServico(idNfComercio);
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return textoDe(doc, campo); };
    const int idEmpresa = doc["ID_EMPRESA"].asInteger();
    const platform::db::Rows emp = AbreEmitenteLayout(idEmpresa);
    const auto e = [&](const char* campo) { return textoDe(emp, campo); };
    const ContatosPessoa fones = LeContatosPessoa(idEmpresa);
    poe("NOME_EMPRESA", s("PESQUISA_EMPRESA"));
    poe("lblEnderecoEmpresa", Juntos({{"", e("NM_LOGRADOURO")},
                                      {" - Nº ", e("DS_NUMERO")},
                                      {" - ", e("DS_COMPLEMENTO")},
                                      {" - ", e("NM_BAIRRO")},
                                      {" - ", e("NM_CIDADE")},
                                      {" - ", e("SG_ESTADO")}}));
    poe("NO_FONE_EMPRESA", fones.fone);
    poe("NO_FAX_EMPRESA", fones.fax);
    poe("lblSerieNumero", s("DS_SERIE_NF") + QStringLiteral(" - Nº ") + s("NR_NOTA_FISCAL"));
    poe("DT_EMISSAO", dataDe(doc, "DT_EMISSAO"));
    poe("NOME_CLIENTE", s("PESQUISA_DESTINATARIO"));
    for (const char* campo : {"NM_CONTATO", "NO_FONE", "NO_FAX"})
        poe(campo, s(campo));
}

TfrmImpressaoOS2_3::TfrmImpressaoOS2_3()
{
    qr.title = QStringLiteral("Ordem de Serviço - Peças");
    qr.printIfEmpty = false;
    Band& t = qr.addBand(BandKind::Title, 100);
    t.addLine(0, 3, 1900, 0).withPen(1);
    rotulo(t, 0, 10, 900, QStringLiteral("Peças a Serem Substituídas"));
    rotulo(t, 1100, 55, 300, QStringLiteral("Código"));
    rotulo(t, 1400, 55, 200, QStringLiteral("Qtde.")).align(kDireitaOS2);
    rotulo(t, 1600, 55, 300, QStringLiteral("Valor")).align(kDireitaOS2);
    Band& d = qr.addBand(BandKind::Detail, 45);
    d.addField(0, 0, 1100, 40, QStringLiteral("NM_PRODUTO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    d.addField(1100, 0, 300, 40, QStringLiteral("CD_PRODUTO"));
    d.addField(1400, 0, 200, 40, QStringLiteral("QT_PRODUTO")).align(kDireitaOS2);
    d.addField(1600, 0, 300, 40, QStringLiteral("VL_TOTAL")).withMask(QStringLiteral("###,##0.00")).align(kDireitaOS2);
}

void TfrmImpressaoOS2_3::Abre(int idNfComercio)
{
    IBQ_Comercio = AbreItensServico(idNfComercio);
    qr.source = &fonte(IBQ_Comercio);
    const QString mascara = LeParametrosImpressao().mascaraQuantidade;
    if (!mascara.isEmpty())
        qr.band(BandKind::Detail)->elements()[2]->withMask(mascara);
}

TfrmImpressaoOS2_2::TfrmImpressaoOS2_2()
{
    qr.title = QStringLiteral("Ordem de Serviço - Fechamento");
    Band& cab = qr.addBand(BandKind::Title, 60);
    memo(*this, cab, 0, 5, 1900, 40, "TX_INFORMACAO_IMPRESSAO");
    cab.addLine(0, 55, 1900, 0).withPen(1);
    Band& r = qr.addBand(BandKind::Detail, 100);
    campo(*this, r, 0, 10, QStringLiteral("Tipo de Serviço:"), 280, "DS_TP_OPERACAO", 600);
    campo(*this, r, 1100, 10, QStringLiteral("Valor Orçamento:"), 300, "VL_TOTAL_NF", 500).bold();
    campo(*this, r, 0, 55, QStringLiteral("Técnico Executor Serviço:"), 440, "NM_PESQUISA", 600);
    campo(*this, r, 1100, 55, QStringLiteral("Valor das Peças:"), 300, "TOTAL", 500);
    Band& fim = qr.addChild(r, 60);
    fim.name = QStringLiteral("bdTextoFinal");
    memo(*this, fim, 0, 5, 1900, 40, "TX_FINAL");
    fim.addLine(0, 55, 1900, 0).withPen(1);
    fim.beforePrint = [this](Band&) { return cont == 1; };
    // The spacer between the copies: the second copy goes on the same sheet
    // after a gap when the first ended within the upper 140 mm, otherwise on
    // a new page.
    Band& s = qr.addBand(BandKind::Summary, 0);
    s.name = QStringLiteral("bdEspacoCopias");
    s.beforePrint = [this](Band& b) {
        if (cont == 1) {
            const bool passou = qr.layout && qr.layout->printPosition() > 1400;
            b.newPageAfter = passou;
            b.height = passou ? 0 : px(60);
            cont = 2;
        } else {
            b.newPageAfter = false;
            b.height = 0;
            cont = 1;
        }
        return true;
    };
}

void TfrmImpressaoOS2_2::Abre(int idNfComercio)
{
    IBQ_Comercio = AbreDocumentoServico(idNfComercio);
    qr.source = &umaLinha();
    const platform::db::Rows& doc = IBQ_Comercio;
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return textoDe(doc, campo); };
    poe("TX_INFORMACAO_IMPRESSAO", doc["TX_INFORMACAO_IMPRESSAO"].asString());
    poe("DS_TP_OPERACAO", s("DS_TP_OPERACAO"));
    poe("VL_TOTAL_NF", Dinheiro2(doc["VL_TOTAL_NF"].asDecimal()));
    poe("NM_PESQUISA", s("TECNICO_CONSERTO"));
    Decimal pecas;
    for (platform::db::Rows r = AbreItensServico(idNfComercio); !r.eof(); r.next())
        pecas += r["VL_TOTAL"].asDecimal();
    poe("TOTAL", Dinheiro2(pecas));
    poe("TX_FINAL", doc["TX_FINAL"].asString());
}

ComposicaoOS2 MontaOS2(int idNfComercio)
{
    ComposicaoOS2 c;
    auto os2 = std::make_unique<TfrmImpressaoOS2>();
    os2->Abre(idNfComercio);
    auto fechamento = std::make_unique<TfrmImpressaoOS2_2>();
    fechamento->Abre(idNfComercio);
    fechamento->cont = 1;
    auto pecas = std::make_unique<TfrmImpressaoOS2_3>();
    pecas->Abre(idNfComercio);
    const bool comItens = QuantidadeItensServico(idNfComercio) > 0;
    for (int copia = 0; copia < 2; ++copia) {
        c.ordem.push_back(&os2->qr);
        c.nomes << QStringLiteral("OS2");
        if (comItens) {
            c.ordem.push_back(&pecas->qr);
            c.nomes << QStringLiteral("OS2_3");
        }
        c.ordem.push_back(&fechamento->qr);
        c.nomes << QStringLiteral("OS2_2");
    }
    c.partes.push_back(std::move(os2));
    c.partes.push_back(std::move(pecas));
    c.partes.push_back(std::move(fechamento));
    return c;
}

bool ImprimeOS2()
{
    ComposicaoOS2 c = MontaOS2(contextoImpressao().idNfComercio);
    Document doc = renderComposite(c.ordem);
    const QString titulo = c.partes.front()->qr.title;
    mostraPreviewOS(std::move(doc), titulo, QStringLiteral("previewImpressaoOS2"), std::move(c.partes));
    return true;
}

// --- OS3 ---

QString DefeitosOS3(int idNfComercio)
{
    QStringList linhas;
    for (platform::db::Rows r = AbreSeriesServico(idNfComercio); !r.eof(); r.next())
        linhas << QLatin1Char(' ') + r["TX_DEFEITO_CLIENTE"].asString();
    return linhas.join(QLatin1Char('\n'));
}

TqrOS3::TqrOS3()
{
    qr.title = QStringLiteral("Ordem de Serviço - OS3");
    qr.page.leftMargin = qr.page.rightMargin = 0;
    qr.page.topMargin = 80;
    qr.page.bottomMargin = 0;
    Band& d = qr.addBand(BandKind::Detail, 2810);
    struct Posicao {
        const char* nome;
        double x1, y1, x2, y2, largura;
    };
    const Posicao posicoes[] = {
        {"NR_NOTA_FISCAL", 155.3, 16.1, 155.3, 163.8, 40}, {"DT_EMISSAO", 40.2, 24.6, 37.0, 172.5, 40},
        {"TECNICO", 84.9, 24.6, 81.8, 172.5, 60},          {"MARCA", 154.3, 23.5, 156.1, 171.7, 10},
        {"RAZAO_SOCIAL", 25.7, 32.0, 27.0, 180.4, 120},    {"NO_CNPJ_CPF", 154.5, 31.8, 155.6, 180.4, 50},
        {"ENDERECO", 25.7, 38.6, 27.3, 187.1, 120},        {"NM_BAIRRO", 25.9, 45.2, 27.5, 193.7, 55},
        {"NO_FONE", 85.7, 45.2, 83.9, 193.7, 55},
    };
    for (const Posicao& p : posicoes) {
        for (int copia = 0; copia < 2; ++copia) {
            const QByteArray nome = QByteArray(p.nome) + (copia == 0 ? "_1" : "_2");
            Element& e = d.addText(mmOS(copia == 0 ? p.x1 : p.x2), mmOS(copia == 0 ? p.y1 : p.y2), mmOS(p.largura), 40,
                                   QString())
                             .withName(QString::fromLatin1(nome));
            if (qstrcmp(p.nome, "MARCA") == 0)
                e.text = QStringLiteral("X");
        }
    }
    const struct {
        const char* nome;
        double x1, y1, x2, y2, w, h;
    } memos[] = {{"DEFEITOS", 37.0, 51.9, 37.0, 200.3, 90.5, 14.3},
                 {"TX_OBS_NF", 148.4, 44.5, 150.0, 192.6, 36.5, 23.3}};
    for (const auto& m : memos)
        for (int copia = 0; copia < 2; ++copia)
            d.addText(mmOS(copia == 0 ? m.x1 : m.x2), mmOS(copia == 0 ? m.y1 : m.y2), mmOS(m.w), mmOS(m.h), QString())
                .withName(QString::fromLatin1(QByteArray(m.nome) + (copia == 0 ? "_1" : "_2")))
                .align(Qt::AlignLeft | Qt::AlignTop)
                .withSize(7);
    // The receipt area between the copies.
    d.addText(mmOS(40.2), mmOS(104.8), mmOS(40), 40, QString()).withName(QStringLiteral("NR_NOTA_FISCAL_R"));
    d.addText(mmOS(152.9), mmOS(104.0), mmOS(9), 40, QString()).withName(QStringLiteral("DIA_R"));
    d.addText(mmOS(163.0), mmOS(104.0), mmOS(9), 40, QString()).withName(QStringLiteral("MES_R"));
    d.addText(mmOS(172.0), mmOS(104.0), mmOS(15), 40, QString()).withName(QStringLiteral("ANO_R"));
    d.addText(mmOS(24.6), mmOS(111.7), mmOS(120), 40, QString()).withName(QStringLiteral("RAZAO_SOCIAL_R"));
}

void TqrOS3::Abre(int idNfComercio)
{
    qr.source = &umaLinha();
    IBQ_NF_COMERCIO = AbreDocumentoServico(idNfComercio);
    const platform::db::Rows& doc = IBQ_NF_COMERCIO;
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return textoDe(doc, campo); };
    QString endereco = s("FAT_LOGRADOURO");
    if (!s("FAT_NUMERO").isEmpty())
        endereco += QStringLiteral(", n. ") + s("FAT_NUMERO");
    if (!s("FAT_COMPLEMENTO").isEmpty())
        endereco += QStringLiteral(" - ") + s("FAT_COMPLEMENTO");
    const QDate emissao = doc["DT_EMISSAO"].isNull() ? QDate() : doc["DT_EMISSAO"].asDate();
    const QString defeitos = DefeitosOS3(idNfComercio);
    const std::pair<const char*, QString> valores[] = {
        {"NR_NOTA_FISCAL", s("NR_NOTA_FISCAL")},
        {"DT_EMISSAO", DataBr(emissao)},
        {"TECNICO", s("TECNICO_CONSERTO")},
        {"RAZAO_SOCIAL", s("NM_DESTINATARIO")},
        {"NO_CNPJ_CPF", s("CNPJ_DESTINATARIO")},
        {"ENDERECO", endereco},
        {"NM_BAIRRO", s("FAT_BAIRRO")},
        {"NO_FONE", s("NO_FONE")},
        {"DEFEITOS", defeitos},
        {"TX_OBS_NF", doc["TX_OBS_NF"].asString()},
    };
    for (const auto& [nome, valor] : valores)
        for (const char* copia : {"_1", "_2"})
            poe(QByteArray(nome).append(copia).constData(), valor);
    poe("NR_NOTA_FISCAL_R", s("NR_NOTA_FISCAL"));
    poe("DIA_R", emissao.toString(QStringLiteral("dd")));
    poe("MES_R", emissao.toString(QStringLiteral("MM")));
    poe("ANO_R", emissao.toString(QStringLiteral("yyyy")));
    poe("RAZAO_SOCIAL_R", s("NM_DESTINATARIO"));
}

PartesLayout PartesOS3(int idNfComercio)
{
    PartesLayout partes;
    auto p = std::make_unique<TqrOS3>();
    p->Abre(idNfComercio);
    partes.push_back(std::move(p));
    return partes;
}

bool ImprimeOS3()
{
    MostraPreviewComposto(PartesOS3(contextoImpressao().idNfComercio), QStringLiteral("previewImpressaoOS3"));
    return true;
}

}  // namespace printing::forms
