#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnLeiturasLayoutsServicos.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnLayoutsServicos.h"
#include "shared/UnTexto.h"
#include "shell/forms/UnMenuPrincipal.h"

using namespace platform::report;
using platform::Decimal;

namespace printing::forms {

namespace {

Element& rotuloCL(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

// A hand-filled line: a caption and a rule after it.
void linhaManualCL(Band& b, int y, const char* t, int largura = 1900)
{
    Element& e = b.addText(0, y, largura, 40, QString::fromUtf8(t));
    e.wrap();
    b.addLine(0, y + 45, largura, 0);
}

// The login of the user running the print (none outside the program).
QString loginUsuarioOCA1()
{
    const TfrmMenuPrincipal* mw = frmMenuPrincipal();
    return mw ? mw->contextoLogin().Nm_usuario.trimmed() : QString();
}

QString horaCL(const platform::db::Field& f) { return f.isNull() ? QString() : f.asTime().toString(QStringLiteral("HH:mm")); }

class TfrmImpressaoCheckList : public ParteLayout {
public:
    TfrmImpressaoCheckList(int idNfComercio, ModeloCheckList modelo) : cl2_(modelo == ModeloCheckList::CL2)
    {
        qr.title = cl2_ ? QStringLiteral("CHECK LIST - ASSISTÊNCIA RESIDENCIAL")
                        : QStringLiteral("CHECK LIST - INSPEÇÃO DOMICILIAR/CAIXA D'ÁGUA");
        qr.copies = contextoImpressao().iCopias;
        Band& h = qr.addBand(BandKind::PageHeader, 260);
        h.addImage(0, 0, 450, 240).withName(QStringLiteral("imgLogo")).withFit(ImageFit::KeepAspect);
        h.addText(470, 80, 1430, 70, qr.title).bold().withSize(13).align(Qt::AlignCenter);
        h.addLine(0, 250, 1900, 0);

        Band& t = qr.addBand(BandKind::Title, cl2_ ? 300 : 345);
        int y = 5;
        const auto par = [&](const char* rotulo, const char* nome, int x, int w) {
            rotuloCL(t, x, y, w, rotulo);
            texto(t, x + w, y, 950 - w - 10, 40, nome);
        };
        par("Cia Seguradora:", "DS_SOLICITACAO", 0, 300);
        if (cl2_)
            par("RTA:", "NR_NOTA_FISCAL", 950, 120);
        else
            par("Data do acionamento:", "DT_SOLICITACAO", 950, 380);
        y += 48;
        par("Atendimento nº:", "NM_SOLICITANTE", 0, 300);
        y += 48;
        rotuloCL(t, 0, y, 360, "Segurado / Usuário:");
        texto(t, 360, y, 1540, 40, "NM_PESQUISA");
        y += 48;
        rotuloCL(t, 0, y, 180, "Endereço:");
        texto(t, 180, y, 1720, 40, "qrlEndereco");
        y += 48;
        if (!cl2_) {
            rotuloCL(t, 0, y, 140, "Bairro:");
            texto(t, 140, y, 800, 40, "NM_BAIRRO");
            rotuloCL(t, 950, y, 230, "Cidade / UF:");
            texto(t, 1180, y, 720, 40, "qrlCidade");
        } else {
            rotuloCL(t, 0, y, 230, "Cidade / UF:");
            texto(t, 230, y, 1670, 40, "qrlCidade");
        }
        y += 48;
        rotuloCL(t, 0, y, 200, "Referência:");
        texto(t, 200, y, 1700, 40, "TXT_REFERENCIA");
        t.addLine(0, t.height - 5, 1900, 0);

        Band& v = qr.addChild(t, 210);
        rotuloCL(v, 0, 5, 300, "Data da visita:");
        texto(v, 300, 5, 400, 40, "DT_AGENDAMENTO");
        rotuloCL(v, 950, 5, 420, "Data / Hora da chegada:");
        v.addText(1370, 5, 530, 40, QStringLiteral("          /          /          ") + QStringLiteral("        :        "));
        rotuloCL(v, 0, 53, 400, "Nome do profissional:");
        texto(v, 400, 53, 1500, 40, "TECNICO");
        rotuloCL(v, 0, 101, cl2_ ? 160 : 330, cl2_ ? "Zodurad:" : "Nome da Zodurad:");
        texto(v, cl2_ ? 160 : 330, 101, 1500, 40, "NM_EMPRESA");
        rotuloCL(v, 0, 149, 100, "Obs:");
        texto(v, 100, 149, 1800, 40, "DS_OBS_AGENDAMENTO").wrap();

        // The services asked for, a box beside each: two columns.
        const QStringList& servicos = ServicosCheckList(cl2_ ? ModeloCheckList::CL2 : ModeloCheckList::CL1);
        const int linhas = (int(servicos.size()) + 1) / 2;
        Band& d = qr.addBand(BandKind::Detail, 70 + linhas * 50);
        d.addText(0, 5, 1900, 45, QStringLiteral("SERVIÇOS SOLICITADOS")).bold().withSize(10).align(Qt::AlignCenter);
        for (int k = 0; k < servicos.size(); ++k) {
            const int x = (k / linhas) * 950, yy = 60 + (k % linhas) * 50;
            d.addFrame(x, yy, 35, 35, Qt::white).withName(QStringLiteral("shpServico%1").arg(k));
            d.addText(x + 50, yy, 890, 40, servicos[k]).withName(QStringLiteral("lblServico%1").arg(k));
        }
        qr.source = &umaLinha();

        Band& s = qr.addBand(BandKind::Summary, cl2_ ? 1050 : 1200);
        int sy = 10;
        if (cl2_) {
            rotuloCL(s, 0, sy, 1900, "AVALIAÇÃO PRÉVIA DO LOCAL");
            sy += 50;
            s.addText(0, sy, 1900, 40, QStringLiteral("LOCAL POSSUI AVARIAS OU ALGUMA IRREGULARIDADE?   (   ) SIM   (   ) NÃO   QUAIS: "));
            s.addLine(0, sy + 90, 1900, 0);
            sy += 110;
            linhaManualCL(s, sy, "DIAGNÓSTICO:");
            sy += 60;
            linhaManualCL(s, sy, "SOLUÇÃO:");
            sy += 70;
        } else {
            rotuloCL(s, 0, sy, 1900, "PARA LIMPEZA E/OU SERVIÇOS NA CAIXA D'ÁGUA");
            sy += 50;
            const char* perguntas[] = {"Material da caixa: ____________________   Litros: __________   Pressurizador: (   ) S   (   ) N",
                                       "Acesso: __________________   Suporte: __________________   Ladrão: __________________",
                                       "Tubo de ventilação: ______________   Rachaduras: ______________   Bóia: ______________",
                                       "Escada: ______________   Telhas a remover: ______________   Nº de caixas autorizadas: ________"};
            for (const char* p : perguntas) {
                s.addText(0, sy, 1900, 40, QString::fromUtf8(p));
                sy += 50;
            }
            s.addFrame(1500, sy, 400, 200);
            s.addText(0, sy, 1450, 90,
                      QStringLiteral("Indique na figura ao lado quais pontos estão com avarias pré-existentes (caso tenha)."))
                .wrap();
            sy += 220;
            linhaManualCL(s, sy, "OBSERVAÇÕES:");
            sy += 70;
        }
        s.addText(0, sy, 1900, 90,
                  QStringLiteral("AUTORIZAÇÃO PRÉVIA: Autorizo a execução dos serviços acima descritos, concordando com as "
                                 "informações e condições expostas neste check list"))
            .wrap()
            .bold();
        sy += 150;
        s.addLine(400, sy, 1100, 0);
        s.addText(400, sy + 5, 1100, 40, QStringLiteral("Nome (legível) e Assinatura do responsável")).align(Qt::AlignCenter);
        sy += 70;
        if (cl2_) {
            s.addText(0, sy, 1900, 40, QStringLiteral("PROBLEMA SOLUCIONADO?   (   ) SIM   (   ) NÃO        HAVERÁ RETORNO?   (   ) SIM   (   ) NÃO"));
            sy += 55;
            s.addText(0, sy, 1900, 90,
                      QStringLiteral("O profissional deve levar todos os equipamentos necessários ao serviço e não pode "
                                     "solicitá-los ao segurado."))
                .wrap();
            sy += 100;
        } else {
            s.addText(0, sy, 1900, 90,
                      QStringLiteral("Declaro que os serviços foram executados e aprovados, estando o local limpo e em ordem."))
                .wrap();
            sy += 100;
        }
        linhaManualCL(s, sy, "OBSERVAÇÕES APÓS A EXECUÇÃO DO SERVIÇO E RECOMENDAÇÕES:");
        sy += 70;
        s.addLine(0, sy + 20, 1900, 0);
        sy += 60;
        if (cl2_) {
            s.addText(0, sy, 1900, 90,
                      QStringLiteral("Declaro que as informações acima são verdadeiras e que acompanhei a execução dos serviços."))
                .wrap();
            sy += 110;
            s.addLine(0, sy, 850, 0);
            s.addLine(1050, sy, 850, 0);
            s.addText(0, sy + 5, 850, 40, QStringLiteral("Assinatura e RG Cliente/Responsável")).align(Qt::AlignCenter);
            s.addText(1050, sy + 5, 850, 40, QStringLiteral("Assinatura Profissional")).align(Qt::AlignCenter);
            sy += 60;
            rotuloCL(s, 0, sy, 300, "BASE");
            sy += 50;
        } else {
            sy += 50;
            s.addLine(400, sy, 1100, 0);
            s.addText(400, sy + 5, 1100, 40, QStringLiteral("Assinatura e RG do responsável")).align(Qt::AlignCenter);
            sy += 60;
        }
        s.addText(0, sy, 1900, 45, QStringLiteral("EM CASO DE DÚVIDAS LIGUE PARA SUA SEGURADORA")).bold().align(Qt::AlignCenter);
        s.height = sy + 60;
        preenche(idNfComercio);
    }

private:
    void preenche(int idNfComercio)
    {
        const platform::db::Rows r = AbreCheckList(idNfComercio);
        const auto s = [&](const char* c) { return r.eof() ? QString() : r[c].asString().trimmed(); };
        const auto d = [&](const char* c) { return r.eof() || r[c].isNull() ? QString() : DataBr(r[c].asDate()); };
        // The insurer's own logo, else the company's.
        const QString insurerLogo = ArquivoPastaDados({QStringLiteral("imagens"), QStringLiteral("logo_") + s("DS_SOLICITACAO")
                                                                                       + QStringLiteral(".jpg")});
        QByteArray logo = insurerLogo.isEmpty() ? QByteArray() : LeImagem(insurerLogo, false);
        if (logo.isEmpty())
            logo = LeParametrosImpressao().logo;
        el("imgLogo")->image = QImage::fromData(logo);
        for (const char* c : {"DS_SOLICITACAO", "NR_NOTA_FISCAL", "NM_SOLICITANTE", "NM_PESQUISA", "NM_BAIRRO", "TXT_REFERENCIA",
                              "TECNICO", "NM_EMPRESA", "DS_OBS_AGENDAMENTO"})
            poe(c, s(c));
        poe("DT_SOLICITACAO", d("DT_SOLICITACAO"));
        poe("DT_AGENDAMENTO", d("DT_AGENDAMENTO"));
        QString endereco = s("NM_LOGRADOURO") + QStringLiteral(", Nº ") + s("DS_NUMERO") + QStringLiteral(" - ") + s("DS_COMPLEMENTO");
        if (cl2_)
            endereco += QStringLiteral(" , ") + s("NM_BAIRRO");
        poe("qrlEndereco", endereco);
        poe("qrlCidade", s("NM_CIDADE") + QStringLiteral(" - ") + s("SG_ESTADO"));
        const QSet<QString> pedidos = ServicosDocumentoMaiusculos(idNfComercio);
        const QStringList& servicos = ServicosCheckList(cl2_ ? ModeloCheckList::CL2 : ModeloCheckList::CL1);
        for (int k = 0; k < servicos.size(); ++k)
            el(QStringLiteral("shpServico%1").arg(k).toLatin1().constData())->background =
                pedidos.contains(servicos[k].toUpper()) ? QColor(Qt::black) : QColor(Qt::white);
    }

    bool cl2_;
};

class TfrmImpressaoOCA1 : public ParteLayout {
public:
    explicit TfrmImpressaoOCA1(int idNfComercio)
    {
        qr.title = QStringLiteral("Ordem de Carregamento");
        qr.copies = contextoImpressao().iCopias;
        const ParametrosImpressao p = LeParametrosImpressao();
        mascara_ = p.mascaraQuantidade.isEmpty() ? QStringLiteral("###,###,##0.0") : p.mascaraQuantidade;
        Band& h = qr.addBand(BandKind::PageHeader, 200);
        h.addImage(0, 0, 450, 190).withName(QStringLiteral("imgLogo")).withFit(ImageFit::KeepAspect);
        texto(h, 470, 60, 1430, 70, "NM_IMPRESSAO").bold().withSize(13).align(Qt::AlignCenter);
        Band& c = qr.addChild(h, 110);
        const auto par = [&](int x, int y, int w, const char* rotulo, int wv, const char* nome) {
            rotuloCL(c, x, y, w, rotulo);
            texto(c, x + w, y, wv, 40, nome);
        };
        par(0, 5, 130, "Cliente", 1000, "NM_PESQUISA");
        par(1150, 5, 100, "Data", 250, "DT_EMISSAO");
        par(1520, 5, 200, "Número OC", 180, "NR_NOTA_FISCAL");
        par(0, 55, 180, "Motorista", 700, "DS_MOTORISTA");
        par(900, 55, 150, "Veículo", 400, "DS_TP_RODADO");
        par(1470, 55, 110, "Placa", 320, "DS_PLACA_VEICULO");
        Band& t = qr.addBand(BandKind::ColumnHeader, 55);
        const char* titulos[] = {"ITEM", "PRODUTO", "QTDE", "UNID", "PESO (KG)"};
        const int x[] = {0, 150, 1150, 1450, 1600};
        const int w[] = {140, 990, 290, 140, 300};
        for (int k = 0; k < 5; ++k)
            rotuloCL(t, x[k], 5, w[k], titulos[k]).withBackground(QColor(220, 220, 220)).align(k >= 2 && k != 3 ? kDireita() : kEsquerda());
        Band& d = qr.addBand(BandKind::Detail, 45);
        const char* nomes[] = {"NO_ITEM", "NM_PRODUTO", "QT_PRODUTO", "DS_UNIDADE", "VL_PESO_PROD"};
        for (int k = 0; k < 5; ++k)
            texto(d, x[k], 2, w[k], 40, nomes[k]).align(k >= 2 && k != 3 ? kDireita() : kEsquerda());
        d.beforePrint = [this](Band&) {
            const platform::db::Rows& r = IBQ_NF_Comercio;
            poe("NO_ITEM", r["NO_ITEM"].asString());
            poe("NM_PRODUTO", r["NM_PRODUTO"].asString());
            poe("QT_PRODUTO", platform::formatFloat(r["QT_PRODUTO"].asDecimal(), mascara_));
            poe("DS_UNIDADE", r["DS_UNIDADE"].asString());
            poe("VL_PESO_PROD", platform::formatFloat(r["VL_PESO_PROD"].asDecimal(), QStringLiteral("###,###,##0.###")));
            totalQtde_ = totalQtde_ + r["QT_PRODUTO"].asDecimal();
            totalPeso_ = totalPeso_ + r["VL_PESO_PROD"].asDecimal();
            return true;
        };
        Band& s = qr.addBand(BandKind::Summary, 60);
        s.addLine(0, 2, 1900, 0);
        rotuloCL(s, 150, 10, 400, "TOTAL");
        texto(s, 1150, 10, 290, 40, "qrTotalQtde").bold().align(kDireita());
        texto(s, 1600, 10, 300, 40, "qrTotalPeso").bold().align(kDireita());
        s.beforePrint = [this](Band&) {
            poe("qrTotalQtde", platform::formatFloat(totalQtde_, mascara_));
            poe("qrTotalPeso", platform::formatFloat(totalPeso_, QStringLiteral("###,###,##0")));
            return true;
        };
        Band& o = qr.addChild(s, 150);
        rotuloCL(o, 0, 10, 400, "OBSERVAÇÃO");
        texto(o, 0, 55, 1900, 40, "TX_OBS_NF").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        Band& a = qr.addChild(o, 230);
        for (int k = 0; k < 3; ++k) {
            a.addLine(k * 650, 150, 600, 0);
            static const char* nomesAssinatura[] = {"qrlUsuario", "qrlCarregamento", "qrlMotorista"};
            texto(a, k * 650, 160, 600, 40, nomesAssinatura[k]).align(Qt::AlignCenter);
        }
        Band& f = RodapePadrao(*this, false);
        f.addText(700, 15, 500, 40, QStringLiteral("Quorvel Zodurad")).align(Qt::AlignCenter);
        texto(f, 1200, 15, 700, 40, "NM_EMPRESA").align(kDireita());

        IBQ_NF_Comercio = AbreOrdemCarregamento(idNfComercio);
        qr.source = &fonte(IBQ_NF_Comercio);
        qr.beforePrint = [this] {
            totalQtde_ = Decimal();
            totalPeso_ = Decimal();
        };
        const platform::db::Rows cab = AbreOrdemCarregamento(idNfComercio);
        QString usuario = loginUsuarioOCA1();
        poe("qrlUsuario", (usuario.isEmpty() ? QStringLiteral("Usuário") : usuario) + QStringLiteral(" - Expedição"));
        poe("qrlCarregamento", QStringLiteral("Carregador"));
        poe("qrlMotorista", QStringLiteral("Motorista"));
        if (cab.eof())
            return;
        const auto s2 = [&](const char* c2) { return cab[c2].asString().trimmed(); };
        for (const char* c2 : {"NM_IMPRESSAO", "NM_PESQUISA", "NR_NOTA_FISCAL", "DS_MOTORISTA", "DS_TP_RODADO", "DS_PLACA_VEICULO",
                               "TX_OBS_NF"})
            poe(c2, s2(c2));
        // the footer names the firm of the system parameters
        poe("NM_EMPRESA", LeParametrosImpressao().nomeEmpresa.trimmed());
        poe("DT_EMISSAO", DataBr(cab["DT_EMISSAO"].asDate()));
        if (!s2("DS_CARREGAMENTO").isEmpty())
            poe("qrlCarregamento", s2("DS_CARREGAMENTO"));
        if (!s2("DS_MOTORISTA").isEmpty())
            poe("qrlMotorista", s2("DS_MOTORISTA"));
        const QString foto = ArquivoPastaDados({QStringLiteral("Pessoas"), s2("CD_PESSOA") + QStringLiteral(".JPG")});
        if (!foto.isEmpty())
            el("imgLogo")->image = QImage::fromData(LeImagem(foto, false));
    }

    platform::db::Rows IBQ_NF_Comercio;

private:
    static Qt::Alignment kDireita() { return Qt::AlignRight | Qt::AlignVCenter; }
    static Qt::Alignment kEsquerda() { return Qt::AlignLeft | Qt::AlignVCenter; }
    QString mascara_;
    Decimal totalQtde_, totalPeso_;
};

// Data only, on a pre-printed form; the page's margins are the model's.
class TfrmImpressaoRTA2 : public ParteLayout {
public:
    explicit TfrmImpressaoRTA2(int idNfComercio)
    {
        qr.title = QStringLiteral("Relatório Técnico de Atendimento");
        qr.page.topMargin = qr.page.leftMargin = 0;
        qr.page.bottomMargin = qr.page.rightMargin = 0;
        qr.addBand(BandKind::PageHeader, 0).name = QStringLiteral("bdMargem");
        Band& t = qr.addBand(BandKind::Title, 2700);
        const struct {
            const char* nome;
            int x, y, w, h;
        } campos[] = {{"db_NrNotaFiscalRTA", 1650, 80, 300, 45},  {"db_NrNotaFiscalOS", 1650, 160, 300, 45},
                      {"NOSSAEMPRESA", 100, 250, 1100, 45},       {"DT_EMISSAO", 1500, 250, 400, 45},
                      {"NM_CLIENTE", 100, 330, 1300, 45},         {"NO_FONE", 1500, 330, 400, 45},
                      {"lbEndereco", 100, 400, 1300, 45},         {"NM_BAIRRO", 1500, 400, 400, 45},
                      {"lbCidadeEstado", 100, 470, 900, 45},      {"TXT_REFERENCIA", 1050, 470, 850, 45},
                      {"DT_AGENDAMENTO", 100, 540, 400, 45},      {"HR_AGENDAMENTO", 550, 540, 300, 45},
                      {"DS_PEDIDO_CLIENTE", 1050, 540, 850, 45},  {"memoDefeitoReclamado", 100, 640, 1800, 250},
                      {"memoDefeitoEncontrado", 100, 950, 1800, 250}, {"memoServicoExecutado", 100, 1260, 1800, 300},
                      {"memoObservacoes", 100, 1620, 1800, 250},  {"lbTecnicoResponsavel", 100, 1950, 1200, 45}};
        for (const auto& c : campos) {
            Element& e = texto(t, c.x, c.y, c.w, c.h, c.nome);
            if (c.h > 45)
                e.wrap().align(Qt::AlignLeft | Qt::AlignTop);
        }
        const platform::db::Rows r = AbreRelatorioAtendimento(idNfComercio);
        if (r.eof())
            return;
        const auto s = [&](const char* c) { return r[c].asString(); };
        qr.page.leftMargin = r["VL_MARGEM_ESQUERDA"].asInteger() * 10;
        qr.page.topMargin = r["VL_MARGEM_SUPERIOR"].asInteger() * 10;
        poe("memoDefeitoReclamado", s("TX_DEFEITO_CLIENTE"));
        poe("memoDefeitoEncontrado", s("TX_INFORMACOES_TECNICAS"));
        poe("memoServicoExecutado", s("TX_SERVICOS_EXECUTADOS"));
        poe("memoObservacoes", s("TX_OBS_NF"));
        poe("lbCidadeEstado", s("NM_CIDADE") + QStringLiteral(" - ") + s("SG_ESTADO"));
        poe("lbTecnicoResponsavel", QStringLiteral("Técnico Responsável: ") + s("NM_VENDEDOR"));
        QString endereco;
        if (!s("ENDERECO").isEmpty())
            endereco = s("ENDERECO");
        if (!s("NUMERO").isEmpty())
            endereco += QStringLiteral(", ") + s("NUMERO");
        if (!s("COMPLEMENTO").isEmpty())
            endereco += QStringLiteral(" - ") + s("COMPLEMENTO");
        poe("lbEndereco", endereco);
        const bool os = s("DS_SERIE_NF").trimmed() == QLatin1String("OS");
        poe(os ? "db_NrNotaFiscalOS" : "db_NrNotaFiscalRTA", s("NR_NOTA_FISCAL"));
        for (const char* c : {"NOSSAEMPRESA", "NM_CLIENTE", "TXT_REFERENCIA", "NM_BAIRRO", "NO_FONE", "DS_PEDIDO_CLIENTE"})
            poe(c, s(c));
        poe("DT_EMISSAO", r["DT_EMISSAO"].isNull() ? QString() : DataBr(r["DT_EMISSAO"].asDate()));
        poe("DT_AGENDAMENTO", r["DT_AGENDAMENTO"].isNull() ? QString() : DataBr(r["DT_AGENDAMENTO"].asDate()));
        poe("HR_AGENDAMENTO", horaCL(r["HR_AGENDAMENTO"]));
    }
};

}  // namespace

const QStringList& ServicosCheckList(ModeloCheckList modelo)
{
    static const QStringList cl1 = {
        QStringLiteral("CHAVEIRO PARA IMÓVEL"), QStringLiteral("FIXAÇÃO DE QUADROS E/OU PRATELEIRAS"),
        QStringLiteral("FORNECIMENTO DE CAÇAMBA"), QStringLiteral("INSTALAÇÃO DE CHUVEIRO"),
        QStringLiteral("INSTALAÇÃO DE OLHO MÁGICO"), QStringLiteral("INSTALAÇÃO VENTILADOR DE TETO"),
        QStringLiteral("LIMPEZA DE CAIXA DÁGUA E CALHAS"), QStringLiteral("LIMPEZA DE RALOS E SIFÕES"),
        QStringLiteral("LUBRIFICAÇÃO DE FECHADURAS E DOBRADIÇAS"), QStringLiteral("LUBRIFICAÇÃO DE PORTA DE AÇO"),
        QStringLiteral("PEDREIRO/REJUNTE"), QStringLiteral("REMANEJAMENTO DE MÓVEIS"),
        QStringLiteral("REVISÃO DE INSTALAÇÃO ELÉTRICA"), QStringLiteral("SERVIÇOS RÁPIDO"),
        QStringLiteral("SUBSTITUIÇÃO DE TELHAS"), QStringLiteral("TROCA DE LÂMPADAS,INTERRUPTORES E TOMADA"),
        QStringLiteral("VERIFICAÇÃO DE VAZAMENTOS"), QStringLiteral("VIDRACEIRO"), QStringLiteral("CONTENÇÃO DE VAZAMENTOS")};
    static const QStringList cl2 = {QStringLiteral("ELÉTRICA"), QStringLiteral("ENTUPIMENTO"), QStringLiteral("COLOCAÇÃO DE LONA"),
                                    QStringLiteral("INSTALAÇÃO DE CHUVEIRO"), QStringLiteral("HIDRÁULICA"),
                                    QStringLiteral("VIDRACEIRO"), QStringLiteral("SUBSTITUIÇÃO DE TELHAS"),
                                    QStringLiteral("COLOCAÇÃO DE TAPUME")};
    return modelo == ModeloCheckList::CL2 ? cl2 : cl1;
}

PartesLayout PartesCheckList(int idNfComercio, ModeloCheckList modelo)
{
    PartesLayout p;
    p.push_back(std::make_unique<TfrmImpressaoCheckList>(idNfComercio, modelo));
    return p;
}

PartesLayout PartesOCA1(int idNfComercio)
{
    PartesLayout p;
    p.push_back(std::make_unique<TfrmImpressaoOCA1>(idNfComercio));
    return p;
}

PartesLayout PartesRTA2(int idNfComercio)
{
    PartesLayout p;
    p.push_back(std::make_unique<TfrmImpressaoRTA2>(idNfComercio));
    return p;
}

}  // namespace printing::forms
