#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnLeiturasLayoutsServicos.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnLayoutsServicos.h"
#include "shared/UnTexto.h"

using namespace platform::report;
using platform::Decimal;

namespace printing::forms {

namespace {

const Qt::Alignment kDireitaMC = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kMemoMC = Qt::AlignLeft | Qt::AlignTop;
const QString kValorMC = QStringLiteral("#,##0.00");

Element& rotuloMC(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

QString valorMC(const Decimal& v) { return platform::formatFloat(v, kValorMC); }

// The heading: company block, addressee, initial text, title and reference.
class TfrmImpressaoMemorial1 : public ParteComEmpresa {
public:
    explicit TfrmImpressaoMemorial1(int idNfComercio)
    {
        qr.title = QStringLiteral("Memorial de Cálculo");
        const ContextoImpressao& c = contextoImpressao();
        qr.copies = c.iCopias;
        Band& t = qr.addBand(BandKind::Title, 330);
        t.addLine(0, 2, 1900, 0);
        rotuloMC(t, 0, 10, 100, "Para:");
        texto(t, 100, 10, 1300, 40, "NM_PESSOA").bold();
        rotuloMC(t, 1420, 10, 150, "Código:");
        texto(t, 1570, 10, 330, 40, "CD_PESSOA");
        texto(t, 100, 55, 1800, 40, "lblEndereco");
        texto(t, 100, 100, 1000, 40, "lblCidade");
        rotuloMC(t, 1120, 100, 100, "CEP:");
        texto(t, 1220, 100, 300, 40, "lblCep");
        texto(t, 0, 145, 150, 40, "lblCnpj").bold();
        texto(t, 150, 145, 600, 40, "NO_CNPJ_CPF");
        texto(t, 800, 145, 120, 40, "lblIe").bold();
        texto(t, 920, 145, 500, 40, "NO_IE_RG");
        rotuloMC(t, 0, 190, 100, "A / C:");
        texto(t, 100, 190, 800, 40, "NM_CONTATO");
        rotuloMC(t, 950, 190, 120, "Depto:");
        texto(t, 1070, 190, 830, 40, "DS_DEPARTAMENTO");
        rotuloMC(t, 0, 235, 100, "Fone:");
        texto(t, 100, 235, 500, 40, "NO_FONE");
        rotuloMC(t, 650, 235, 80, "Fax:");
        texto(t, 730, 235, 450, 40, "NO_FAX");
        rotuloMC(t, 1200, 235, 130, "E-mail:");
        texto(t, 1330, 235, 570, 40, "DS_EMAIL");
        Band& inicial = qr.addChild(t, 60);
        texto(inicial, 0, 5, 1900, 40, "TX_INICIAL").wrap().align(kMemoMC);
        inicial.beforePrint = [this](Band&) { return !el("TX_INICIAL")->text.trimmed().isEmpty(); };
        Band& titulo = qr.addChild(t, 110);
        titulo.addLine(0, 2, 1900, 0);
        texto(titulo, 0, 10, 1400, 50, "lblTitulo").bold().withSize(11);
        rotuloMC(titulo, 1420, 15, 160, "Emissão:");
        texto(titulo, 1580, 15, 320, 40, "DT_EMISSAO");
        rotuloMC(titulo, 0, 65, 220, "Nossa Ref :");
        texto(titulo, 220, 65, 1680, 40, "DS_NOSSO_PEDIDO");
        RodapePadrao(*this, false);

        const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
        if (doc.eof())
            return;
        const auto s = [&](const char* campo) { return doc[campo].asString(); };
        empresa().preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
        const platform::db::Rows e = AbreEnderecoLayout(doc["ID_END_FATURAMENTO"].asInteger());
        const auto es = [&](const char* campo) { return e.eof() ? QString() : e[campo].asString(); };
        poe("NM_PESSOA", s("NM_DESTINATARIO"));
        poe("CD_PESSOA", s("CD_DESTINATARIO"));
        poe("lblEndereco", es("NM_LOGRADOURO") + QStringLiteral(" Nº ") + es("DS_NUMERO") + QStringLiteral(", ") + es("DS_COMPLEMENTO")
                               + QStringLiteral(" - ") + es("NM_BAIRRO"));
        poe("lblCidade", es("CIDADEESTADO"));
        poe("lblCep", CepFormatado(es("NO_CEP")));
        const bool fisica = s("TP_PESSOA") == QLatin1String("F");
        poe("lblCnpj", fisica ? QStringLiteral("CPF :") : QStringLiteral("CNPJ :"));
        poe("lblIe", fisica ? QStringLiteral("RG :") : QStringLiteral("I.E :"));
        poe("NO_CNPJ_CPF", FormataCNPJCPF(s("CNPJ_DESTINATARIO").trimmed()));
        poe("NO_IE_RG", s("IE_DESTINATARIO"));
        for (const char* campo : {"NM_CONTATO", "DS_DEPARTAMENTO", "NO_FONE", "NO_FAX", "DS_EMAIL", "TX_INICIAL", "DS_NOSSO_PEDIDO"})
            poe(campo, s(campo));
        poe("lblTitulo", c.NmImpressao + QStringLiteral(" - ") + s("DS_SERIE_NF") + QStringLiteral(" - Nº ") + s("NR_NOTA_FISCAL"));
        poe("DT_EMISSAO", DataBr(doc["DT_EMISSAO"].asDate()));
    }
};

// The equipment received, with its defects and the service executed.
class TfrmImpressaoMemorial3 : public ParteLayout {
public:
    explicit TfrmImpressaoMemorial3(int idNfComercio)
    {
        qr.title = QStringLiteral("Memorial de Cálculo");
        qr.printIfEmpty = false;
        Band& d = qr.addBand(BandKind::Detail, 278);
        d.addLine(0, 2, 1900, 0);
        rotuloMC(d, 0, 10, 450, "Descrição do Equipamento");
        texto(d, 450, 10, 1450, 40, "DS_PRODUTO");
        rotuloMC(d, 0, 55, 130, "Modelo:");
        texto(d, 130, 55, 800, 40, "NM_MODELO");
        rotuloMC(d, 950, 55, 150, "Nº Série:");
        texto(d, 1100, 55, 800, 40, "NO_SERIE");
        rotuloMC(d, 0, 110, 400, "Defeito Reclamado:").withName(QStringLiteral("lblDefeito"));
        texto(d, 0, 155, 1900, 40, "TX_DEFEITO_CLIENTE").wrap().align(kMemoMC);
        d.beforePrint = [this](Band& b) {
            const platform::db::Rows& r = IBQ_NF_COMERCIO_SERIE;
            for (const char* c : {"DS_PRODUTO", "NM_MODELO", "NO_SERIE", "TX_DEFEITO_CLIENTE", "TX_INFORMACOES_TECNICAS",
                                  "TX_SERVICOS_EXECUTADOS"})
                poe(c, r[c].asString());
            const bool defeito = !r["TX_DEFEITO_CLIENTE"].asString().isEmpty();
            mostra("lblDefeito", defeito);
            mostra("TX_DEFEITO_CLIENTE", defeito);
            b.height = defeito ? 278 : 177;
            return true;
        };
        Band& encontrado = qr.addChild(d, 100);
        rotuloMC(encontrado, 0, 5, 400, "Defeito Encontrado:");
        texto(encontrado, 0, 50, 1900, 40, "TX_INFORMACOES_TECNICAS").wrap().align(kMemoMC);
        encontrado.beforePrint = [this](Band&) { return !el("TX_INFORMACOES_TECNICAS")->text.isEmpty(); };
        Band& executado = qr.addChild(d, 100);
        rotuloMC(executado, 0, 5, 400, "Serviço Executado:");
        texto(executado, 0, 50, 1900, 40, "TX_SERVICOS_EXECUTADOS").wrap().align(kMemoMC);
        executado.beforePrint = [this](Band&) { return !el("TX_SERVICOS_EXECUTADOS")->text.isEmpty(); };
        IBQ_NF_COMERCIO_SERIE = AbreEquipamentosLayout(idNfComercio);
        qr.source = &fonte(IBQ_NF_COMERCIO_SERIE);
    }
    platform::db::Rows IBQ_NF_COMERCIO_SERIE;
};

// The columns shared by the parts and the services.
class ColunasMemorial : public ParteLayout {
public:
    static void cabecalhoColunas(Band& t, int y, const char* descricao)
    {
        const char* titulos[] = {"Código", descricao, "Unid.", "Qtde", "Preço Unit.", "Preço Total"};
        const int x[] = {0, 250, 1050, 1180, 1400, 1650};
        const int w[] = {240, 790, 120, 210, 240, 250};
        for (int k = 0; k < 6; ++k)
            rotuloMC(t, x[k], y, w[k], titulos[k]).withBackground(QColor(225, 225, 225)).align(k >= 3 ? kDireitaMC : Qt::AlignLeft | Qt::AlignVCenter);
    }
    void linhaColunas(Band& d)
    {
        const char* nomes[] = {"CODIGO", "DESCRICAO", "UNIDADE", "QTDE", "UNITARIO", "TOTAL"};
        const int x[] = {0, 250, 1050, 1180, 1400, 1650};
        const int w[] = {240, 790, 120, 210, 240, 250};
        for (int k = 0; k < 6; ++k) {
            Element& e = texto(d, x[k], 2, w[k], 40, nomes[k]);
            e.align(k >= 3 ? kDireitaMC : Qt::AlignLeft | Qt::AlignTop);
            if (k == 1)
                e.wrap();
        }
    }
};

// The parts replaced, with their subtotal.
class TfrmImpressaoMemorial4 : public ColunasMemorial {
public:
    explicit TfrmImpressaoMemorial4(int idNfComercio)
    {
        qr.title = QStringLiteral("Memorial de Cálculo");
        qr.printIfEmpty = false;
        Band& t = qr.addBand(BandKind::Title, 110);
        rotuloMC(t, 0, 10, 1900, "Detalhamento das Peças Substituídas:").withSize(10);
        cabecalhoColunas(t, 60, "Descrição");
        Band& d = qr.addBand(BandKind::Detail, 45);
        linhaColunas(d);
        d.beforePrint = [this](Band&) {
            const platform::db::Rows& r = IBQ_Produtos;
            poe("CODIGO", r["CD_PRODUTO"].asString());
            poe("DESCRICAO", r["NM_PRODUTO"].asString());
            poe("UNIDADE", r["DS_UNIDADE"].asString());
            poe("QTDE", platform::formatFloat(r["QT_PRODUTO"].asDecimal(), QStringLiteral("#,##0.###")));
            poe("UNITARIO", valorMC(r["VL_UNITARIO"].asDecimal()));
            poe("TOTAL", valorMC(r["QT_PRODUTO"].asDecimal() * r["VL_UNITARIO"].asDecimal()));
            return true;
        };
        Band& s = qr.addBand(BandKind::Summary, 60);
        s.addLine(0, 2, 1900, 0);
        rotuloMC(s, 1100, 10, 450, "Sub-Total de Peças:");
        texto(s, 1550, 10, 350, 40, "VL_PRODUTOS").bold().align(kDireitaMC);
        IBQ_Produtos = AbreItensLayout(idNfComercio);
        qr.source = &fonte(IBQ_Produtos);
        const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
        if (!doc.eof())
            poe("VL_PRODUTOS", platform::formatFloat(doc["VL_PRODUTOS"].asDecimal(), QStringLiteral("###,##0.00")));
    }
    platform::db::Rows IBQ_Produtos;
};

// The services, the document's values and the closing texts.
class TfrmImpressaoMemorial2 : public ColunasMemorial {
public:
    explicit TfrmImpressaoMemorial2(int idNfComercio)
    {
        qr.title = QStringLiteral("Memorial de Cálculo");
        qr.printIfEmpty = true;
        IBQ_Servicos = AbreServicosMemorial(idNfComercio);
        const bool temServicos = !IBQ_Servicos.eof();
        const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
        const auto s = [&](const char* c) { return doc.eof() ? QString() : doc[c].asString(); };
        const auto v = [&](const char* c) { return doc.eof() ? Decimal() : doc[c].asDecimal(); };
        const bool especificacoes = s("CT_ESPECIFICACOES_TECNICAS") == QLatin1String("S");

        Band& t = qr.addBand(BandKind::Title, 110);
        rotuloMC(t, 0, 10, 1900, "Detalhamento do Serviço Executado:").withSize(10);
        cabecalhoColunas(t, 60, "Descrição dos Serviços");
        t.beforePrint = [temServicos](Band&) { return temServicos; };
        Band& d = qr.addBand(BandKind::Detail, 45);
        linhaColunas(d);
        d.beforePrint = [this, temServicos](Band&) {
            if (!temServicos)
                return false;
            const platform::db::Rows& r = IBQ_Servicos;
            poe("CODIGO", r["CD_SERVICO"].asString());
            poe("DESCRICAO", r["DS_SERVICO_NF"].asString());
            poe("UNIDADE", r["DS_UNIDADE"].asString());
            poe("QTDE", platform::formatFloat(r["QT_SERVICO"].asDecimal(), QStringLiteral("#,##0.###")));
            poe("UNITARIO", valorMC(r["VL_UNITARIO"].asDecimal()));
            poe("TOTAL", valorMC(r["QT_SERVICO"].asDecimal() * r["VL_UNITARIO"].asDecimal()));
            poe("TX_COMPLEMENTAR", r["TX_COMPLEMENTAR"].asString());
            return true;
        };
        Band& esp = qr.addChild(d, 95);
        rotuloMC(esp, 250, 5, 600, "Especificações Técnicas:");
        texto(esp, 250, 50, 1650, 40, "TX_COMPLEMENTAR").wrap().align(kMemoMC);
        esp.beforePrint = [temServicos, especificacoes](Band&) { return temServicos && especificacoes; };

        Band& sm = qr.addBand(BandKind::Summary, 260);
        Element& linhaSub = sm.addLine(0, 2, 1900, 0);
        Element& rotSub = rotuloMC(sm, 1100, 10, 450, "Sub-Total de Serviços:");
        Element& sub = texto(sm, 1550, 10, 350, 40, "VL_SERVICO").bold().align(kDireitaMC);
        for (Element* e : {&linhaSub, &rotSub, &sub})
            e->visible = temServicos;
        sub.text = platform::formatFloat(v("VL_SERVICO"), QStringLiteral("###,##0.00"));
        const struct {
            const char* rotulo;
            const char* campo;
        } valores[] = {{"Valor IPI:", "VL_IPI"}, {"Valor Frete:", "VL_FRETE"}, {"Valor do Desconto:", "VL_DESCONTO"}};
        // Only the values above 0, one under the other.
        int y = 70;
        for (const auto& x : valores) {
            if (!(v(x.campo) > Decimal()))
                continue;
            rotuloMC(sm, 1100, y, 450, x.rotulo);
            sm.addText(1550, y, 350, 40, valorMC(v(x.campo))).align(kDireitaMC);
            y += 45;
        }
        rotuloMC(sm, 1100, y + 5, 450, "VALOR TOTAL:").withSize(10);
        sm.addText(1550, y + 5, 350, 40, valorMC(v("VL_LIQUIDO"))).bold().withSize(10).align(kDireitaMC);
        sm.height = y + 60;
        Band& info = qr.addChild(sm, 60);
        info.addText(0, 5, 1900, 40, s("TX_INFORMACAO_IMPRESSAO")).wrap().align(kMemoMC);
        info.beforePrint = [x = s("TX_INFORMACAO_IMPRESSAO")](Band&) { return !x.isEmpty(); };
        Band& final = qr.addChild(sm, 60);
        final.addText(0, 5, 1900, 40, s("TX_FINAL")).wrap().align(kMemoMC);
        final.beforePrint = [x = s("TX_FINAL")](Band&) { return !x.trimmed().isEmpty(); };
        Band& vendedor = qr.addChild(sm, 180);
        // The seller signs with his search name.
        vendedor.addText(600, 100, 700, 40, s("PESQUISA_VENDEDOR").trimmed()).align(Qt::AlignCenter);
        vendedor.addLine(600, 145, 700, 0);
        Band& f = RodapePadrao(*this, false);
        f.addImage(0, 110, 1900, 150).withName(QStringLiteral("imgRodape")).withFit(ImageFit::KeepAspect).lastPageOnly = true;
        if (!doc.eof()) {
            Element* r = el("imgRodape");
            AplicaRodape(*r, doc["ID_NAT_OPERACAO"].asInteger());
            if (r->visible)
                f.height = 270;
        }
        qr.source = temServicos ? static_cast<RowSource*>(&fonte(IBQ_Servicos)) : &umaLinha();
    }
    platform::db::Rows IBQ_Servicos;
};

// RT1: the firm and the document in the header, the customer, one block per
// equipment line and the attendance form filled by hand.
class TfrmRelatorioTecnico : public ParteLayout {
public:
    explicit TfrmRelatorioTecnico(int idNfComercio)
    {
        qr.title = QStringLiteral("Relatório Técnico");
        qr.copies = contextoImpressao().iCopias;
        const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
        const auto ds = [&](const char* c) { return doc.eof() ? QString() : doc[c].asString(); };
        IBQ_CLiente = AbreClienteRelatorioTecnico(idNfComercio);
        const auto cs = [&](const char* c) { return IBQ_CLiente.eof() ? QString() : IBQ_CLiente[c].asString(); };
        IBQ_NoSerie = AbreEquipamentosRelatorioTecnico(idNfComercio);

        Band& h = qr.addBand(BandKind::PageHeader, 238);
        h.addFrame(3, 3, 407, 177);
        h.addText(3, 15, 407, 60, ds("DS_SERIE_NF")).bold().withSize(12).align(Qt::AlignCenter);
        h.addText(3, 95, 407, 60, ds("NR_NOTA_FISCAL")).bold().withSize(12).align(Qt::AlignCenter);
        const platform::db::Rows e = AbreEmitenteLayout(doc.eof() ? 0 : doc["ID_EMPRESA"].asInteger());
        const auto es = [&](const char* c) { return e.eof() ? QString() : e[c].asString(); };
        h.addText(492, 11, 1050, 45, es("NM_PESSOA")).bold().withSize(11).align(Qt::AlignCenter);
        h.addText(492, 60, 1050, 40, QStringLiteral("CNPJ: ") + FormataCNPJCPF(es("NO_CNPJ_CPF").trimmed()) + QStringLiteral("   I.E: ")
                                         + es("NO_IE_RG"))
            .align(Qt::AlignCenter);
        h.addText(492, 114, 1394, 40,
                  MontaEndereco(es("NM_LOGRADOURO"), es("DS_NUMERO"), es("DS_COMPLEMENTO"), es("NM_BAIRRO")) + QStringLiteral(" - ")
                      + es("NM_CIDADE") + QStringLiteral(" - ") + es("SG_ESTADO"))
            .withName(QStringLiteral("lblEnd"))
            .align(Qt::AlignCenter);
        h.addFrame(1550, 5, 341, 101);
        h.addText(1550, 25, 341, 60, IBQ_NoSerie.eof() ? QString() : IBQ_NoSerie["CD_PRODUTO"].asString())
            .withName(QStringLiteral("qrlblPrimeiroCod"))
            .bold()
            .align(Qt::AlignCenter);
        h.addLine(0, 170, 1900, 0);
        h.addText(0, 185, 1900, 50, cs("NM_IMPRESSAO").isEmpty() ? QStringLiteral("RELATÓRIO TÉCNICO") : cs("NM_IMPRESSAO"))
            .withName(QStringLiteral("lblNomeImpressao"))
            .bold()
            .withSize(11)
            .align(Qt::AlignCenter);

        Band& t = qr.addBand(BandKind::Title, 300);
        t.addText(0, 5, 1900, 45, QStringLiteral("DADOS DO CLIENTE")).bold().withBackground(QColor(225, 225, 225));
        const bool fisica = cs("TP_PESSOA") == QLatin1String("F");
        const QString documento = cs("NO_CNPJ_CPF").trimmed();
        const struct {
            const char* rotulo;
            QString valor;
            int x, y, w;
        } campos[] = {
            {"Cliente:", cs("NM_PESSOA"), 0, 55, 1900},
            {"Endereço:", MontaEndereco(cs("NM_LOGRADOURO"), cs("DS_NUMERO"), cs("DS_COMPLEMENTO"), cs("NM_BAIRRO")), 0, 100, 1900},
            {"Cidade:", cs("ESTADO"), 0, 145, 950},
            {"Contato:", cs("NM_CONTATO"), 950, 145, 950},
            {"Telefone:", cs("FONE_REPRESENTANTE"), 0, 190, 950},
            {"e-mail:", cs("NM_E_MAIL"), 950, 190, 950},
            {fisica ? "CPF:" : "CNPJ:", MascaraDocumentoRT1(documento, fisica), 0, 235, 950},
            {fisica ? "R.G.:" : "I.E.:", cs("NO_IE_RG"), 950, 235, 950},
        };
        for (const auto& c : campos) {
            rotuloMC(t, c.x, c.y, 180, c.rotulo);
            t.addText(c.x + 180, c.y, c.w - 180, 40, c.valor).withName(QString::fromUtf8(c.rotulo));
        }

        const QString kind = cs("DS_SOLICITACAO").trimmed().toUpper();
        Band& d = qr.addBand(BandKind::Detail, 420);
        d.addText(0, 5, 1900, 45, QStringLiteral("DADOS DO EQUIPAMENTO")).bold().withBackground(QColor(225, 225, 225));
        rotuloMC(d, 0, 55, 250, "Equipamento:");
        texto(d, 250, 55, 700, 40, "NM_MODELO");
        rotuloMC(d, 950, 55, 150, "Serial:");
        texto(d, 1100, 55, 800, 40, "NO_SERIE");
        rotuloMC(d, 0, 100, 300, "Centro de Custo:");
        texto(d, 300, 100, 650, 40, "NM_CENTRO_CUSTO");
        rotuloMC(d, 950, 100, 170, "Contador:");
        d.addText(0, 150, 1900, 45, QStringLiteral("DADOS DO CHAMADO")).bold().withBackground(QColor(225, 225, 225));
        rotuloMC(d, 0, 200, 200, "Aplicação:");
        texto(d, 200, 200, 800, 40, "NM_ATIVIDADE");
        d.addText(1050, 200, 400, 40, kind == QStringLiteral("ORÇAMENTO") ? QStringLiteral("ORÇAMENTO   ( X )") : QStringLiteral("ORÇAMENTO   (   )"))
            .withName(QStringLiteral("lblOrc"));
        d.addText(1500, 200, 400, 40, kind == QStringLiteral("GARANTIA") ? QStringLiteral("GARANTIA   ( X )") : QStringLiteral("GARANTIA   (   )"))
            .withName(QStringLiteral("lblGar"));
        rotuloMC(d, 0, 250, 380, "Motivo do Chamado:");
        texto(d, 380, 250, 1520, 40, "TX_DEFEITO_CLIENTE").wrap().align(kMemoMC);
        rotuloMC(d, 0, 330, 330, "Data do Chamado:");
        d.addText(330, 330, 300, 40, IBQ_CLiente.eof() || IBQ_CLiente["DT_SOLICITACAO"].isNull() ? QString()
                                                                                                  : DataBr(IBQ_CLiente["DT_SOLICITACAO"].asDate()));
        rotuloMC(d, 700, 330, 100, "Hora:");
        d.addText(800, 330, 200, 40, IBQ_CLiente.eof() || IBQ_CLiente["HR_SOLICITACAO"].isNull()
                                         ? QString()
                                         : IBQ_CLiente["HR_SOLICITACAO"].asTime().toString(QStringLiteral("HH:mm")));
        const bool semEquipamento = IBQ_NoSerie.eof();
        d.beforePrint = [this, semEquipamento](Band&) {
            for (const char* c : {"NM_MODELO", "NO_SERIE", "NM_CENTRO_CUSTO", "NM_ATIVIDADE", "TX_DEFEITO_CLIENTE"})
                poe(c, semEquipamento ? QString() : IBQ_NoSerie[c].asString());
            return true;
        };
        qr.source = semEquipamento ? static_cast<RowSource*>(&umaLinha()) : &fonte(IBQ_NoSerie);

        // The attendance form.
        Band& s = qr.addBand(BandKind::Summary, 1603);
        s.addText(0, 5, 1900, 45, QStringLiteral("DADOS DO ATENDIMENTO")).bold().withBackground(QColor(225, 225, 225));
        s.addText(0, 60, 630, 40, QStringLiteral("DATA DO ATENDIMENTO:")).bold();
        s.addText(650, 60, 600, 40, QStringLiteral("HORA DE CHEGADA:")).bold();
        s.addText(1270, 60, 630, 40, QStringLiteral("HORA DE SAÍDA:")).bold();
        s.addText(0, 115, 1900, 40, QStringLiteral("SERVIÇO EXECUTADO:")).bold();
        for (int k = 0; k < 3; ++k)
            s.addLine(0, 200 + k * 50, 1900, 0);
        s.addFrame(0, 320, 35, 35);
        s.addText(50, 320, 500, 40, QStringLiteral("PEÇAS UTILIZADAS"));
        s.addFrame(700, 320, 35, 35);
        s.addText(750, 320, 500, 40, QStringLiteral(" PEÇAS SOLICITADAS"));
        const int topoTabela = 380, linhaTabela = 45;
        s.addFrame(0, topoTabela, 1900, linhaTabela * 19);
        const char* cabecalhos[] = {"CÓDIGO", "DESCRIÇÃO", "QTDE", "VALOR", "TOTAL"};
        const int colunas[] = {0, 307, 1355, 1511, 1699, 1900};
        for (int k = 0; k < 5; ++k)
            s.addText(colunas[k] + 5, topoTabela + 2, colunas[k + 1] - colunas[k] - 10, 40, QString::fromUtf8(cabecalhos[k])).bold();
        for (int k = 1; k < 5; ++k)
            s.addLine(colunas[k], topoTabela, 0, linhaTabela * 19);
        for (int k = 1; k < 19; ++k)
            s.addLine(0, topoTabela + k * linhaTabela, 1900, 0);
        const int base = topoTabela + linhaTabela * 19 + 20;
        s.addFrame(0, base, 35, 35);
        s.addText(50, base, 500, 40, QStringLiteral("Necessário retorno"));
        s.addFrame(0, base + 50, 35, 35);
        s.addText(50, base + 50, 600, 40, QStringLiteral("Ordem de Serviço Finalizada"));
        s.addText(0, base + 110, 120, 40, QStringLiteral("OBS:")).bold();
        s.addLine(120, base + 150, 1000, 0);
        s.addText(0, base + 190, 200, 40, QStringLiteral("TÉCNICO:")).bold();
        s.addLine(200, base + 230, 900, 0);
        s.addText(0, base + 260, 500, 40, QStringLiteral(" ASSINATURA DO TÉCNICO:")).bold();
        s.addLine(500, base + 300, 600, 0);
        s.addFrame(1150, base, 750, 320);
        const struct {
            const char* rotulo;
            const char* nome;
        } totais[] = {{"TOTAL DE PEÇAS", "qrlTotalPecas"},
                      {"Prestação de Serviço", "qrlbValorMaoObra"},
                      {"Deslocamento Técnico", "qrlblDeslocamento"},
                      {"TOTAL GERAL", "qrlTotalGeral"}};
        for (int k = 0; k < 4; ++k) {
            s.addText(1160, base + 10 + k * 75, 420, 40, QString::fromUtf8(totais[k].rotulo)).bold();
            texto(s, 1580, base + 10 + k * 75, 310, 40, totais[k].nome).align(kDireitaMC);
            if (k > 0)
                s.addLine(1150, base + k * 75, 750, 0);
        }
        const Decimal deslocamento = TotalDeslocamento(idNfComercio);
        poe("qrlblDeslocamento", valorMC(deslocamento));
        poe("qrlbValorMaoObra", valorMC((IBQ_CLiente.eof() ? Decimal() : IBQ_CLiente["VL_SERVICO"].asDecimal()) - deslocamento));
        Band& final = qr.addChild(s, 60);
        final.addText(0, 5, 1900, 40, cs("TX_FINAL")).bold().wrap().align(kMemoMC);
        Band& assina = qr.addChild(s, 120);
        assina.addText(0, 60, 450, 40, QStringLiteral("NOME DO RESPONSÁVEL:")).bold();
        assina.addLine(450, 100, 800, 0);
        assina.addText(1300, 60, 100, 40, QStringLiteral("ASS:")).bold();
        assina.addLine(1400, 100, 500, 0);
    }

    platform::db::Rows IBQ_CLiente;
    platform::db::Rows IBQ_NoSerie;

private:
    // The CPF or CNPJ as its mask shows it; other lengths as stored.
    static QString MascaraDocumentoRT1(const QString& doc, bool fisica)
    {
        QString d;
        for (QChar c : doc)
            if (c.isDigit())
                d += c;
        if (fisica && d.size() == 11)
            return d.left(3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9);
        if (!fisica && d.size() == 14)
            return d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') + d.mid(8, 4)
                   + QLatin1Char('-') + d.mid(12);
        return doc;
    }
};

}  // namespace

QString MontaEndereco(const QString& rua, const QString& numero, const QString& complemento, const QString& bairro)
{
    QString r = rua;
    r = r.trimmed().isEmpty() ? numero : r + QStringLiteral(", ") + numero;
    if (!complemento.isEmpty())
        r = r.trimmed().isEmpty() ? complemento : r + QStringLiteral(", ") + complemento;
    if (!bairro.isEmpty())
        r = r.trimmed().isEmpty() ? bairro : r + QStringLiteral(" - ") + bairro;
    return r;
}

PartesLayout PartesMemorialCalculo(int idNfComercio)
{
    PartesLayout p;
    p.push_back(std::make_unique<TfrmImpressaoMemorial1>(idNfComercio));
    p.push_back(std::make_unique<TfrmImpressaoMemorial3>(idNfComercio));
    p.push_back(std::make_unique<TfrmImpressaoMemorial4>(idNfComercio));
    p.push_back(std::make_unique<TfrmImpressaoMemorial2>(idNfComercio));
    return p;
}

PartesLayout PartesRelatorioTecnico(int idNfComercio)
{
    PartesLayout p;
    p.push_back(std::make_unique<TfrmRelatorioTecnico>(idNfComercio));
    return p;
}

}  // namespace printing::forms
