#include "printing/UnDocumentoMatricial.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnTextosImpressao.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/SaidaBruta.h"
#include "platform/db/Sql.h"
#include "printing/UnImprimirDocumento.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnPortasImpressora.h"
#include "shared/UnTexto.h"

namespace printing {

using platform::db::Rows;

namespace {

const QString& mascaraValorMatricial()
{
    static const QString m = QStringLiteral("#,##0.00");
    return m;
}

QString valorMatricial(const Decimal& v, int largura)
{
    return AlinhaTextoDireita(platform::formatFloat(v, mascaraValorMatricial()), largura);
}

[[noreturn]] void recusaMatricial(const QString& texto)
{
    platform::ui::refuse(texto, platform::ui::Icon::Error);
}

}  // namespace

DadosImpressaoMatricial& dadosImpressaoMatricial()
{
    static DadosImpressaoMatricial d;
    return d;
}

QString PortaImpressoraMatricial(const QString& nomeImpressora)
{
    const qsizetype lpt = nomeImpressora.indexOf(QLatin1String("LPT"));
    if (lpt >= 0)
        return nomeImpressora.mid(lpt, 4);
    const qsizetype rede = nomeImpressora.indexOf(QLatin1String("\\\\"));
    return rede >= 0 ? nomeImpressora.mid(rede) : nomeImpressora;
}

void ImprimeDocumentoMatricial()
{
    const int id = contextoImpressao().idNfComercio;
    auto& tr = commercial::transacaoTelas();
    DadosImpressaoMatricial d;
    const Rows imp = platform::db::firstRow(
        tr,
        QStringLiteral("select fmd.nm_impressora, fi.cd_reset, fi.cd_10cpi, fi.cd_20cpi, fi.cd_17cpi, fi.cd_15cpi, "
                       "fi.cd_6lpi, fi.cd_8lpi, fi.cd_12cpi, fi.cd_expandido, fi.cd_desexpandido, fi.cd_negrito, "
                       "fi.cd_desnegrito, fmd.cd_modelo_doc, fmd.qt_max_parcela, fmd.qt_max_servico, "
                       "fmd.vl_margem_superior from mov_nf_comercio mc inner join tab_nat_operacao tno on "
                       "(tno.id_nat_operacao = mc.id_nat_operacao) inner join fix_modelo_doc fmd on "
                       "(tno.id_modelo_doc = fmd.id_modelo_doc) inner join fix_impressora fi on (fi.id_impressora = "
                       "fmd.id_impressora) where mc.id_nf_comercio = :id"),
        {{"id", id}});
    const QString nomeImpressora = imp.eof() ? QString() : imp[0].asString().trimmed();
    if (nomeImpressora.isEmpty())
        recusaMatricial(QStringLiteral("Não foi encontrado nenhuma impressora para este modelo de documento."));
    const auto codigo = [&](int i) { return ConverteCodigosImpressora(imp[i].asString()); };
    d.reset = codigo(1);
    d.cpi10 = codigo(2);
    d.cpi20 = codigo(3);
    d.cpi17 = codigo(4);
    d.cpi15 = codigo(5);
    d.lpi6 = codigo(6);
    d.lpi8 = codigo(7);
    d.cpi12 = codigo(8);
    d.expandido = codigo(9);
    d.desexpandido = codigo(10);
    d.negrito = codigo(11);
    d.desnegrito = codigo(12);
    d.modelo = imp[13].asString().trimmed();
    d.maxParcelas = imp[14].asInteger();
    d.maxServicos = imp[15].asInteger();
    d.margem = std::max(0, imp[16].asInteger());
    d.portaPronta = true;
    d.porta = PortaImpressoraMatricial(nomeImpressora);

    const int servicos = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from mov_nf_comercio_servico where id_nf_comercio = :id"), {{"id", id}}, 0);
    if (d.maxServicos < servicos)
        recusaMatricial(QStringLiteral("Este modelo de documento permite no máximo %1 Serviços.").arg(d.maxServicos));
    const int parcelas = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from mov_financeiro where id_nf_comercio = :id"), {{"id", id}}, 0);
    if (d.maxParcelas < parcelas)
        recusaMatricial(QStringLiteral("Este modelo de documento permite no máximo %1 parcelas.").arg(d.maxParcelas));

    const Rows nf = platform::db::firstRow(
        tr,
        QStringLiteral("select mc.id_destinatario_remetente, mc.id_tp_frete, mc.nr_nota_fiscal, tno.nm_cfop, "
                       "tno.cd_cfop, p.nm_pessoa, p.no_cnpj_cpf, p.cd_pessoa, p.no_ie_rg, "
                       "tno.st_imprimir_data_ent_sai, tno.st_imprimir_hora_saida, mc.id_transportadora, "
                       "mc.ds_placa_veiculo, mc.ds_uf_placa, mc.tx_msg_fisco, mc.vl_icms_subst, mc.vl_iss, "
                       "mc.vl_servico, mc.dt_emissao, mc.hr_impressao, mc.vl_produtos, mc.vl_total_nf from "
                       "mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = "
                       "mc.id_nat_operacao) left join cad_pessoa p on (p.id_pessoa = mc.id_destinatario_remetente) "
                       "where mc.id_nf_comercio = :id"),
        {{"id", id}});
    if (!nf.eof()) {
        d.idDestinatario = nf[0].asInteger();
        d.tipoFrete = nf[1].asInteger();
        d.numero = nf[2].asString();
        d.nomeCfop = nf[3].asString();
        d.cfop = nf[4].asString();
        d.nome = nf[5].asString();
        d.cnpjCpf = FormataCNPJCPF(nf[6].asString());
        d.codigo = nf[7].asString();
        d.ieRg = nf[8].asString();
        d.imprimeDataEntradaSaida = nf[9].asString() == QLatin1String("S");
        d.imprimeHoraSaida = nf[10].asString() == QLatin1String("S");
        d.placa = nf[12].asString();
        d.ufPlaca = nf[13].asString();
        d.mensagemFisco = RemoveQuebrasLinha(nf[14].asString());
        d.icmsSubstituicao = nf[15].asDecimal();
        d.iss = nf[16].asDecimal();
        d.servicos = nf[17].asDecimal();
        if (!nf[18].isNull())
            d.emissao = nf[18].asDateTime();
        if (!nf[19].isNull())
            d.impressao = nf[19].asDateTime();
        d.produtos = nf[20].asDecimal();
        d.total = nf[21].asDecimal();
        const int transportadora = nf[11].asInteger();
        const auto endereco = [&](int pessoa, bool principal) {
            return platform::db::firstRow(
                tr,
                QStringLiteral("select first 1 e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, "
                               "e.no_cep, c.nm_cidade, c.sg_estado, (select first 1 f.no_fone from "
                               "cad_contato_pessoa f where f.id_pessoa = e.id_pessoa and f.st_fone_principal = 'S') "
                               "from cad_end_pessoa e left join tab_cidade c on (c.id_cidade = e.id_cidade) where "
                               "e.id_pessoa = :pessoa and (e.st_fatura = 'S' or :principal = 0) order by "
                               "e.id_end_pessoa"),
                {{"pessoa", pessoa}, {"principal", principal ? 1 : 0}});
        };
        const auto rua = [](const Rows& e) {
            return e[0].asString() + QStringLiteral(", ") + e[1].asString() + QStringLiteral(" - ") + e[2].asString();
        };
        const Rows e = endereco(d.idDestinatario, true);
        if (!e.eof()) {
            d.endereco = rua(e);
            d.bairro = e[3].asString();
            const QString cep = e[4].asString();
            d.cep = cep.left(5) + QLatin1Char('-') + cep.mid(5, 3);
            d.cidade = e[5].asString();
            d.estado = e[6].asString();
            d.fone = e[7].asString();
        }
        if (transportadora > 0) {
            const Rows t = platform::db::firstRow(
                tr, QStringLiteral("select nm_pessoa, no_cnpj_cpf, no_ie_rg from cad_pessoa where id_pessoa = :id"),
                {{"id", transportadora}});
            if (!t.eof()) {
                d.transportadora = t[0].asString();
                d.cnpjTransportadora = t[1].asString();
                d.ieTransportadora = t[2].asString();
            }
            const Rows et = endereco(transportadora, false);
            if (!et.eof()) {
                d.enderecoTransportadora = rua(et);
                d.cidadeTransportadora = et[5].asString();
                d.estadoTransportadora = et[6].asString();
            }
        }
    }
    for (Rows p = platform::db::open(tr,
                                     QStringLiteral("select no_documento, dt_vencto, vl_baixa, vl_documento from "
                                                    "mov_financeiro where id_nf_comercio = :id order by no_documento"),
                                     {{"id", id}});
         !p.eof(); p.next())
        d.parcelas << ParcelaMatricial{p[0].asString(), p[1].isNull() ? QDateTime() : p[1].asDateTime(),
                                       p[3].asDecimal()};
    for (Rows s = platform::db::open(tr,
                                     QStringLiteral("select ds_servico_nf, qt_servico, vl_unitario, vl_total_servico "
                                                    "from mov_nf_comercio_servico where id_nf_comercio = :id order by "
                                                    "id_nf_comercio_servico"),
                                     {{"id", id}});
         !s.eof(); s.next())
        d.linhasServico << LinhaServicoMatricial{s[0].asString(), s[1].asDecimal(), s[2].asDecimal(), s[3].asDecimal()};
    for (Rows i = platform::db::open(
             tr,
             QStringLiteral("select p.cd_produto, p.nm_produto, i.cd_situacao_tributaria, p.ds_unidade, i.qt_produto, "
                            "i.vl_unitario, i.vl_total, i.po_aliq_icms from mov_nf_comercio_item i inner join "
                            "cad_produto p on (p.id_produto = i.id_produto) where i.id_nf_comercio = :id order by "
                            "i.id_nf_comercio_item"),
             {{"id", id}});
         !i.eof(); i.next())
        d.itens << LinhaItemMatricial{i[0].asString(),  i[1].asString(),  i[2].asString(),  i[3].asString(),
                                      i[4].asDecimal(), i[5].asDecimal(), i[6].asDecimal(), i[7].asDecimal()};

    // The port must name a configured output that opens now; typed text is
    // never opened as a path, and no other port stands in for it.
    const platform::printer::DestinoBruto destino = shared::DestinoPortaImpressora(d.porta);
    d.portaPronta = destino.configurado() && platform::printer::destinoDisponivel(destino);
    dadosImpressaoMatricial() = d;
    if (!d.portaPronta)
        recusaMatricial(QStringLiteral("A porta %1 da impressora deste modelo de documento não pôde ser aberta. "
                                       "Verifique a saída configurada para esta porta (ImpressorasMatriciais).")
                            .arg(d.porta));
}

QByteArray TextoDocumentoMatricial(const DadosImpressaoMatricial& d)
{
    const auto esq = [](const QString& s, int n) { return AlinhaTextoEsquerda(RemoveAcentos(s), n); };
    QString t = d.reset + d.cpi10 + d.lpi6;
    const auto linha = [&](const QString& s) { t += s + QStringLiteral("\r\n"); };
    for (int i = 0; i < d.margem; ++i)
        linha(QString());
    const QString emissao = d.emissao.isValid() ? d.emissao.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    linha(d.expandido + d.negrito + QStringLiteral("NUMERO: ") + d.numero + d.desnegrito + d.desexpandido);
    linha(esq(QStringLiteral("EMISSAO: ") + emissao, 30) + esq(QStringLiteral("CFOP: ") + d.cfop, 12)
          + esq(d.nomeCfop, 38));
    if (d.imprimeHoraSaida && d.impressao.isValid())
        linha(QStringLiteral("HORA DE SAIDA: ") + d.impressao.toString(QStringLiteral("HH:mm")));
    linha(QString());
    linha(esq(QStringLiteral("DESTINATARIO: ") + d.nome, 56) + esq(QStringLiteral("COD.: ") + d.codigo, 24));
    linha(esq(QStringLiteral("CNPJ/CPF: ") + d.cnpjCpf, 40) + esq(QStringLiteral("IE/RG: ") + d.ieRg, 40));
    linha(esq(QStringLiteral("ENDERECO: ") + d.endereco, 56) + esq(QStringLiteral("BAIRRO: ") + d.bairro, 24));
    linha(esq(QStringLiteral("CEP: ") + d.cep, 16) + esq(QStringLiteral("CIDADE: ") + d.cidade, 40)
          + esq(QStringLiteral("UF: ") + d.estado, 8) + esq(QStringLiteral("FONE: ") + d.fone, 16));
    linha(QString());
    // Items at 17 cpi: 136 columns.
    t += d.cpi17;
    linha(esq(QStringLiteral("CODIGO"), 15) + esq(QStringLiteral("DESCRICAO"), 50) + esq(QStringLiteral("CST"), 4)
          + esq(QStringLiteral("UN"), 4) + AlinhaTextoDireita(QStringLiteral("QUANT."), 14)
          + AlinhaTextoDireita(QStringLiteral("UNITARIO"), 16) + AlinhaTextoDireita(QStringLiteral("TOTAL"), 16)
          + AlinhaTextoDireita(QStringLiteral("ICMS"), 7));
    for (const LinhaItemMatricial& i : d.itens)
        linha(esq(i.codigo, 15) + esq(i.produto, 50) + esq(i.cst, 4) + esq(i.unidade, 4)
              + AlinhaTextoDireita(platform::formatFloat(i.quantidade, QStringLiteral("#,##0.000")), 14)
              + valorMatricial(i.unitario, 16) + valorMatricial(i.total, 16) + valorMatricial(i.aliquotaIcms, 7));
    t += d.cpi10;
    if (!d.linhasServico.isEmpty()) {
        linha(QString());
        linha(QStringLiteral("SERVICOS"));
        for (const LinhaServicoMatricial& s : d.linhasServico)
            linha(esq(s.descricao, 44) + AlinhaTextoDireita(platform::formatFloat(s.quantidade, QStringLiteral("#,##0.##")), 8)
                  + valorMatricial(s.unitario, 14) + valorMatricial(s.total, 14));
    }
    if (!d.parcelas.isEmpty()) {
        linha(QString());
        linha(QStringLiteral("FATURA"));
        for (const ParcelaMatricial& p : d.parcelas)
            linha(esq(p.documento, 20)
                  + esq(p.vencimento.isValid() ? p.vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 12)
                  + valorMatricial(p.valor, 16));
    }
    linha(QString());
    linha(esq(QStringLiteral("PRODUTOS:"), 12) + valorMatricial(d.produtos, 16) + esq(QStringLiteral("  SERVICOS:"), 12)
          + valorMatricial(d.servicos, 16) + esq(QStringLiteral("  ICMS ST:"), 10) + valorMatricial(d.icmsSubstituicao, 14));
    linha(esq(QStringLiteral("ISS:"), 12) + valorMatricial(d.iss, 16) + esq(QStringLiteral("  TOTAL:"), 12)
          + valorMatricial(d.total, 16));
    if (!d.transportadora.isEmpty()) {
        linha(QString());
        linha(esq(QStringLiteral("TRANSPORTADOR: ") + d.transportadora, 56)
              + esq(QStringLiteral("CNPJ/CPF: ") + d.cnpjTransportadora, 24));
        linha(esq(d.enderecoTransportadora, 46) + esq(d.cidadeTransportadora, 24) + esq(d.estadoTransportadora, 4)
              + esq(QStringLiteral("IE: ") + d.ieTransportadora, 6));
    }
    if (!d.placa.isEmpty())
        linha(QStringLiteral("PLACA: ") + RemoveAcentos(d.placa) + QLatin1Char(' ') + RemoveAcentos(d.ufPlaca));
    if (!d.mensagemFisco.isEmpty()) {
        linha(QString());
        linha(RemoveAcentos(d.mensagemFisco));
    }
    t += QLatin1Char('\f');
    return t.toLatin1();
}

bool ImprimeMatricial()
{
    ImprimeDocumentoMatricial();
    const DadosImpressaoMatricial& d = dadosImpressaoMatricial();
    try {
        platform::printer::enviaBruto(shared::DestinoPortaImpressora(d.porta), TextoDocumentoMatricial(d));
    } catch (const platform::printer::ErroSaidaBruta& e) {
        platform::ui::showError(QStringLiteral("O documento não foi impresso na porta %1: %2.")
                                    .arg(d.porta, QString::fromStdString(e.what())));
        return false;
    }
    return true;
}

}  // namespace printing
