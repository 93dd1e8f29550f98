#include "platform/core/Format.h"
#include "printing/UnLeiturasLayoutsServicos.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnLayoutsServicos.h"
#include "shared/UnExtenso.h"
#include "shared/UnTexto.h"

using namespace platform::report;
using platform::Decimal;

namespace printing::forms {

namespace {

const Qt::Alignment kCentroDup = Qt::AlignCenter;
const Qt::Alignment kDireitaDup = Qt::AlignRight | Qt::AlignVCenter;

QString reaisDup(const Decimal& v) { return platform::formatFloat(v, QStringLiteral("R$ ###,###,##0.00")); }

// One bill per installment, two to an A4 page.
class TfrmImpressaoDuplicata07 : public ParteLayout {
public:
    TfrmImpressaoDuplicata07(int idNfComercio, int idCliente, int idEmpresa)
    {
        qr.title = QStringLiteral("Duplicata de Venda Mercantil");
        qr.page.bottomMargin = 100;
        IBQ_Duplicatas = AbreDuplicatas(idNfComercio);
        const platform::db::Rows emp = AbreEmpresaDuplicata(idEmpresa);
        const platform::db::Rows cli = AbreClienteDuplicata(idCliente);
        const auto e = [&](const char* c) { return emp.eof() ? QString() : emp[c].asString().trimmed(); };
        const auto c = [&](const char* x) { return cli.eof() ? QString() : cli[x].asString().trimmed(); };

        Group& g = qr.addGroup(QStringLiteral("ID_FINANCEIRO"), 1376, 0);
        Band& b = *g.header;
        // Letterhead.
        b.addFrame(3, 3, 1894, 370);
        b.addLine(484, 3, 0, 370);
        b.addImage(16, 13, 452, 349).withName(QStringLiteral("imgLogoMarca")).withFit(ImageFit::KeepAspect);
        b.addText(495, 5, 1390, 60, QStringLiteral("Duplicata de Venda Mercantil")).bold().withSize(14);
        b.addText(500, 77, 1390, 45, e("NM_PESSOA")).bold().withSize(10);
        QString endereco = e("NM_LOGRADOURO") + QStringLiteral(", ") + e("DS_NUMERO");
        if (!e("DS_COMPLEMENTO").isEmpty())
            endereco += QStringLiteral(" - ") + e("DS_COMPLEMENTO");
        if (!e("NM_BAIRRO").isEmpty())
            endereco += QStringLiteral(" - ") + e("NM_BAIRRO");
        b.addText(500, 130, 1390, 40, endereco).withName(QStringLiteral("qrlEnderecoEmpresa"));
        b.addText(500, 193, 1390, 40,
                  QStringLiteral("CEP:") + FormataCEP(e("NO_CEP")) + QStringLiteral("   ") + e("NM_CIDADE") + QStringLiteral(" - ")
                      + e("SG_ESTADO"))
            .withName(QStringLiteral("qrlEnderecoEmpresa2"));
        b.addText(500, 249, 700, 40, QStringLiteral("CNPJ: ") + FormataCNPJCPF(e("NO_CNPJ_CPF"))).withName(QStringLiteral("qrlCNPJEmpresa"));
        b.addText(1200, 249, 690, 40, QStringLiteral("Insc. Est: ") + e("NO_IE_RG"));
        b.addText(500, 323, 400, 40, QStringLiteral("Data de Emissão:")).bold();
        texto(b, 900, 323, 400, 40, "DT_EMISSAO");
        // Values row.
        b.addFrame(3, 370, 1609, 175);
        b.addLine(484, 370, 0, 175);
        b.addLine(1291, 370, 0, 175);
        b.addLine(3, 429, 1609, 0);
        b.addLine(3, 487, 1609, 0);
        b.addLine(242, 429, 0, 116);
        b.addLine(887, 429, 0, 116);
        b.addText(3, 375, 481, 50, QStringLiteral("Fatura")).bold().align(kCentroDup);
        b.addText(484, 375, 807, 50, QStringLiteral("Duplicata")).bold().align(kCentroDup);
        b.addText(1291, 375, 321, 110, QStringLiteral("Vencimento")).bold().align(kCentroDup);
        b.addText(3, 434, 239, 50, QStringLiteral("Valor R$")).align(kCentroDup);
        b.addText(242, 434, 242, 50, QStringLiteral("Número")).align(kCentroDup);
        b.addText(484, 434, 403, 50, QStringLiteral("Valor R$")).align(kCentroDup);
        b.addText(887, 434, 404, 50, QStringLiteral("Número")).align(kCentroDup);
        texto(b, 3, 495, 234, 45, "VL_TOTAL_NF").align(kDireitaDup);
        texto(b, 242, 495, 242, 45, "NR_NOTA_FISCAL").align(kCentroDup);
        texto(b, 484, 495, 398, 45, "VL_BAIXA").align(kDireitaDup);
        texto(b, 887, 495, 404, 45, "NO_DOCUMENTO").align(kCentroDup);
        texto(b, 1291, 495, 321, 45, "DT_VENCTO").align(kCentroDup);
        // Bank box.
        b.addFrame(1606, 370, 291, 257);
        b.addText(1606, 420, 291, 150, QStringLiteral("PARA USO DA INSTITUIÇÃO FUNANCEIRA")).wrap().align(kCentroDup);
        // Discount and special conditions.
        b.addLine(484, 548, 1122, 0);
        b.addText(495, 555, 1100, 45, QStringLiteral("Desconto de                    % Sobre R$                              Até"));
        b.addLine(484, 609, 1122, 0);
        b.addText(495, 630, 1390, 45, QStringLiteral("Condições Especiais"));
        // Issuer signature.
        b.addFrame(3, 545, 484, 516);
        b.addText(13, 561, 463, 132, e("NM_PESSOA")).bold().wrap().align(kCentroDup);
        b.addLine(40, 995, 400, 0);
        b.addText(87, 1003, 400, 40, QStringLiteral("Assinatura Emitente"));
        // Drawee.
        b.addFrame(484, 698, 1413, 362);
        QString enderecoCliente = c("NM_LOGRADOURO") + QStringLiteral(",") + c("DS_NUMERO");
        if (!c("DS_COMPLEMENTO").isEmpty())
            enderecoCliente += QStringLiteral(" - ") + c("DS_COMPLEMENTO");
        if (!c("NM_BAIRRO").isEmpty())
            enderecoCliente += QStringLiteral(" - ") + c("NM_BAIRRO");
        const struct {
            const char* rotulo;
            QString valor;
            int x, y, wr, wv;
            const char* nome;
        } sacado[] = {{"Nome do Sacado:", c("NM_PESSOA"), 495, 708, 330, 1060, ""},
                      {"Endereço:", enderecoCliente, 495, 753, 200, 1190, "qrlEnderecoCliente"},
                      {"Município:", c("NM_CIDADE"), 495, 798, 200, 500, ""},
                      {"Estado:", c("SG_ESTADO"), 1200, 798, 140, 80, ""},
                      {"CEP:", FormataCEP(c("NO_CEP")), 1430, 798, 100, 350, "qrlCepCliente"},
                      {"Praça de Pagamento:", c("CIDADE_PRACA_PAGTO") + QStringLiteral(" - ") + c("UF_PRACA_PAGTO"), 495, 843, 400, 980,
                       "qrlPracaPagto"},
                      {"CNPJ Nº:", FormataCNPJCPF(c("NO_CNPJ_CPF")), 495, 888, 180, 560, "qrlCNPJCliente"},
                      {"Insc. Estadual Nº:", c("NO_IE_RG"), 1250, 888, 340, 300, ""}};
        for (const auto& s : sacado) {
            b.addText(s.x, s.y, s.wr, 40, QString::fromUtf8(s.rotulo)).bold();
            Element& v = b.addText(s.x + s.wr, s.y, s.wv, 40, s.valor);
            if (*s.nome)
                v.withName(QString::fromLatin1(s.nome));
        }
        // Amount in words.
        b.addFrame(484, 952, 1413, 108);
        b.addLine(688, 952, 0, 108);
        b.addText(490, 960, 190, 90, QStringLiteral("Valor por Extenso")).bold().wrap();
        texto(b, 698, 960, 1185, 90, "qrlValorExtenso").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        // Acceptance.
        b.addFrame(3, 1058, 1894, 249);
        b.addText(13, 1064, 1876, 101,
                  QStringLiteral("Reconheço (emos) a exatidão desta DUPLICATA DE VENDA MERCANTIL , na importância acima que pagarei "
                                 "(emos) á ")
                      + e("NM_PESSOA") + QStringLiteral(" ou à sua ordem na praça de vencimento acima indicados."))
            .withName(QStringLiteral("qrlTextoFinal"))
            .wrap();
        b.addText(60, 1200, 60, 40, QStringLiteral("Em"));
        b.addText(120, 1200, 450, 40, QStringLiteral("____/____/_______"));
        b.addText(120, 1250, 450, 40, QStringLiteral("Data do Aceite"));
        b.addText(900, 1200, 950, 40, QStringLiteral("_________________________________________________")).align(kCentroDup);
        b.addText(900, 1250, 950, 40, QStringLiteral("Assinatura do Sacado")).align(kCentroDup);
        b.beforePrint = [this](Band&) { return QRGroup1BeforePrint(); };
        qr.addBand(BandKind::Detail, 0);
        qr.source = &fonte(IBQ_Duplicatas);
        const QByteArray logo = LeParametrosImpressao().logo;
        if (!logo.isEmpty())
            el("imgLogoMarca")->image = QImage::fromData(logo);
    }

    platform::db::Rows IBQ_Duplicatas;

private:
    bool QRGroup1BeforePrint()
    {
        const platform::db::Rows& d = IBQ_Duplicatas;
        poe("DT_EMISSAO", DataBr(d["DT_EMISSAO"].asDate()));
        poe("VL_TOTAL_NF", reaisDup(d["VL_TOTAL_NF"].asDecimal()));
        poe("NR_NOTA_FISCAL", d["NR_NOTA_FISCAL"].asString());
        poe("VL_BAIXA", reaisDup(d["VL_BAIXA"].asDecimal()));
        poe("NO_DOCUMENTO", d["NO_DOCUMENTO"].asString());
        poe("DT_VENCTO", DataBr(d["DT_VENCTO"].asDate()));
        // Amounts beyond the words' range print none, without a message
        // in the middle of the layout.
        const Decimal valor = d["VL_BAIXA"].asDecimal();
        poe("qrlValorExtenso", valor > Decimal::fromSql(QStringLiteral("999999.99")) ? QString() : ValorPorExtenso(valor));
        return true;
    }
};

QString percentualCom(const Decimal& v) { return platform::formatFloat(v, QStringLiteral("##0.00")) + QStringLiteral("%"); }
QString percentualSep(const Decimal& v) { return platform::formatFloat(v, QStringLiteral("##0.00")) + QStringLiteral(" %"); }
QString dinheiroCom(const Decimal& v) { return platform::formatFloat(v, QStringLiteral("###,###,##0.00")); }

// The sellers' commission falling on each installment.
class Tfrmrel_detalhesComissao_recebimento : public ParteLayout {
public:
    explicit Tfrmrel_detalhesComissao_recebimento(int idNfComercio)
        : linhas_(QStringList{QStringLiteral("PARCELA"), QStringLiteral("VENDEDOR")})
    {
        qr.title = QStringLiteral("Relatório de Detalhes da Comissão por Recebimento");
        dados_ = LeComissaoRecebimento(idNfComercio);
        const ParametrosImpressao p = LeParametrosImpressao();
        Band& h = qr.addBand(BandKind::PageHeader, 273);
        h.addText(0, 0, 1500, 60, QStringLiteral("Detalhes da Comissão por Parcela")).bold().withSize(13);
        h.addImage(1550, 0, 350, 200).withName(QStringLiteral("imgLogo")).withFit(ImageFit::KeepAspect).image = QImage::fromData(p.logo);
        const auto rotulo = [&](int x, int y, int w, const char* t) { h.addText(x, y, w, 40, QString::fromUtf8(t)).bold(); };
        rotulo(0, 75, 150, "Cliente:");
        h.addText(150, 75, 1350, 40, dados_.cliente);
        rotulo(0, 120, 170, "Zodurad:");
        h.addText(170, 120, 1330, 40, dados_.empresa);
        rotulo(0, 165, 100, "Série:");
        h.addText(100, 165, 200, 40, dados_.serie);
        rotulo(350, 165, 150, "Nr Doc:");
        h.addText(500, 165, 300, 40, dados_.numero);
        rotulo(850, 165, 160, "Emissão:");
        h.addText(1010, 165, 300, 40, dados_.emissao.isValid() ? DataBr(dados_.emissao) : QString());
        h.addLine(0, 260, 1900, 0);

        Group& g = qr.addGroup(QStringLiteral("PARCELA"), 150, 70);
        Band& gh = *g.header;
        const char* cabecalhos[] = {"Parcela", "Doc. Cobrança", "Vecto", "Recebto", "Vlr Parcela", "% Parc.", "Base Comissão", "Desconto",
                                    "Controle"};
        const char* nomes[] = {"NO_DOCUMENTO", "NO_DOC_COBRANCA", "DT_VENCTO", "DT_BAIXA", "VL_DOCUMENTO", "PORCENTAGEM_PARCELA",
                               "BASE_COMISSAO", "DESCONTO", "qrlControle"};
        const int x[] = {0, 180, 480, 660, 840, 1090, 1270, 1520, 1700};
        const int w[] = {170, 290, 170, 170, 240, 170, 240, 170, 200};
        for (int k = 0; k < 9; ++k) {
            gh.addText(x[k], 5, w[k], 40, QString::fromUtf8(cabecalhos[k])).bold().align(k >= 4 ? kDireitaDup : Qt::AlignLeft | Qt::AlignVCenter);
            texto(gh, x[k], 50, w[k], 40, nomes[k]).align(k >= 4 ? kDireitaDup : Qt::AlignLeft | Qt::AlignVCenter);
        }
        gh.addText(180, 105, 700, 40, QStringLiteral("Comissionado")).bold();
        gh.addText(900, 105, 300, 40, QStringLiteral("Comissão")).bold().align(kDireitaDup);
        gh.addText(1300, 105, 400, 40, QStringLiteral("Valor Comissão")).bold().align(kDireitaDup);
        gh.beforePrint = [this](Band&) {
            const ParcelaComissao& pc = parcelaAtual();
            poe("NO_DOCUMENTO", pc.documento);
            poe("NO_DOC_COBRANCA", pc.cobranca);
            poe("DT_VENCTO", pc.vencto.isValid() ? pc.vencto.toString(QStringLiteral("dd/MM/yy")) : QString());
            poe("DT_BAIXA", pc.baixa.isValid() ? pc.baixa.toString(QStringLiteral("dd/MM/yy")) : QString());
            poe("VL_DOCUMENTO", dinheiroCom(pc.valor));
            poe("PORCENTAGEM_PARCELA", percentualCom(pc.porcentagem));
            poe("BASE_COMISSAO", dinheiroCom(pc.base));
            poe("DESCONTO", percentualCom(pc.desconto));
            poe("qrlControle", pc.controle != 0 ? QString::number(pc.controle) : QString());
            return true;
        };
        Band& d = qr.addBand(BandKind::Detail, 45);
        texto(d, 180, 2, 700, 40, "VENDEDOR");
        texto(d, 900, 2, 300, 40, "PO_COMISSAO").align(kDireitaDup);
        texto(d, 1300, 2, 400, 40, "vl_comissao_pessoa").align(kDireitaDup);
        d.beforePrint = [this](Band&) {
            const int v = linhas_.value(QStringLiteral("VENDEDOR")).toInt();
            const ParcelaComissao& pc = parcelaAtual();
            if (v < 0 || v >= pc.vendedores.size())
                return false;
            poe("VENDEDOR", pc.vendedores[v].nome);
            poe("PO_COMISSAO", percentualSep(pc.vendedores[v].percentual));
            poe("vl_comissao_pessoa", dinheiroCom(pc.vendedores[v].valor));
            return true;
        };
        Band& gf = *g.footer;
        gf.addText(180, 5, 700, 40, QStringLiteral("Total de Comissão da Parcela:")).bold();
        texto(gf, 900, 5, 300, 40, "po_parcela").bold().align(kDireitaDup);
        texto(gf, 1300, 5, 400, 40, "qrTotalParcela").bold().align(kDireitaDup);
        gf.addLine(0, 60, 1900, 0);
        gf.beforePrint = [this](Band&) {
            const ParcelaComissao& pc = parcelaAtual();
            poe("po_parcela", percentualSep(pc.poParcela));
            poe("qrTotalParcela", dinheiroCom(pc.totalComissao));
            return true;
        };
        Band& s = qr.addBand(BandKind::Summary, 130);
        Decimal total, comissao;
        for (const ParcelaComissao& pc : dados_.parcelas) {
            total = total + pc.valor;
            comissao = comissao + pc.totalComissao;
        }
        s.addText(0, 10, 300, 40, QStringLiteral("Total:")).bold();
        s.addText(840, 10, 240, 40, platform::formatFloat(total, QStringLiteral("###,##0.00"))).bold().align(kDireitaDup);
        s.addText(1090, 10, 170, 40, QStringLiteral("100,00%")).bold().align(kDireitaDup);
        s.addText(1300, 10, 400, 40, dinheiroCom(comissao)).bold().align(kDireitaDup).withName(QStringLiteral("qrTotalComissao"));
        s.addText(0, 70, 1900, 40,
                  QStringLiteral("O número de controle indica que foi gerada a conta a pagar da comissão pelo recebimento."));
        Band& f = qr.addBand(BandKind::PageFooter, 110);
        f.addLine(0, 5, 1900, 0);
        f.addText(0, 15, 900, 40, p.nomeEmpresa);
        f.addText(1000, 15, 900, 40, QStringLiteral("Quorvel Zodurad")).align(kDireitaDup);
        f.addText(0, 60, 200, 40, QStringLiteral("Impressão:"));
        f.addSystem(200, 60, 200, 40, SystemData::Date);
        f.addSystem(400, 60, 200, 40, SystemData::Time);
        f.addText(1550, 60, 150, 40, QStringLiteral("Página")).align(kDireitaDup);
        f.addSystem(1710, 60, 190, 40, SystemData::PageNumber);

        for (int k = 0; k < dados_.parcelas.size(); ++k) {
            const int n = std::max<int>(1, int(dados_.parcelas[k].vendedores.size()));
            for (int v = 0; v < n; ++v)
                linhas_.append({k, dados_.parcelas[k].vendedores.isEmpty() ? -1 : v});
        }
        qr.source = &linhas_;
    }

private:
    const ParcelaComissao& parcelaAtual() const { return dados_.parcelas[linhas_.value(QStringLiteral("PARCELA")).toInt()]; }

    ComissaoRecebimento dados_;
    MemoryRowSource linhas_;
};

}  // namespace

PartesLayout PartesDuplicata07(int idNfComercio, int idCliente, int idEmpresa)
{
    PartesLayout p;
    p.push_back(std::make_unique<TfrmImpressaoDuplicata07>(idNfComercio, idCliente, idEmpresa));
    return p;
}

PartesLayout PartesComissaoRecebimento(int idNfComercio)
{
    PartesLayout p;
    p.push_back(std::make_unique<Tfrmrel_detalhesComissao_recebimento>(idNfComercio));
    return p;
}

}  // namespace printing::forms
