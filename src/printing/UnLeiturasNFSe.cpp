#include "printing/UnLeiturasNFSe.h"

#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Format.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"

namespace printing {

using platform::Decimal;
using platform::db::Rows;

namespace {

// A person with its billing address and city, main phone and main e-mail.
QString sqlPessoaImpressaoNFSe(bool regime)
{
    return QStringLiteral("select first 1 pe.nm_pessoa, pe.nm_pesquisa, pe.no_cnpj_cpf, pe.no_insc_municipal, fone.no_fone, "
                          "cep.no_cep, cep.nm_logradouro, cep.ds_numero, cep.ds_complemento, cep.nm_bairro, email.nm_e_mail, ")
           + (regime ? QStringLiteral("tot.ds_opcao_tabela, ") : QStringLiteral("cast(null as varchar(60)) as ds_opcao_tabela, "))
           + QStringLiteral("tc.nm_cidade, tc.sg_estado from cad_pessoa pe "
                            "left join cad_end_pessoa cep on (cep.id_pessoa = pe.id_pessoa and cep.st_fatura = 'S') "
                            "left join tab_cidade tc on (tc.id_cidade = cep.id_cidade) "
                            "left join cad_contato_pessoa fone on (fone.id_pessoa = pe.id_pessoa and fone.st_fone_principal = 'S') "
                            "left join cad_contato_pessoa email on (email.id_pessoa = pe.id_pessoa and email.st_email_principal = 'S') "
                            "left join tab_opcao_tabela tot on (tot.id_opcao_tabela = pe.id_regime_tributario) "
                            "where pe.id_pessoa = :id order by cep.id_end_pessoa, fone.id_contato_pessoa, email.id_contato_pessoa");
}

QString t(const Rows& r, const char* campo) { return r.eof() || r[campo].isNull() ? QString() : r[campo].asString().trimmed(); }
Decimal d(const Rows& r, const char* campo) { return r.eof() || r[campo].isNull() ? Decimal() : r[campo].asDecimal(); }

PessoaImpressaoNFSe lePessoa(platform::db::Transaction& tr, int id, bool regime)
{
    const Rows r = firstRow(tr, sqlPessoaImpressaoNFSe(regime), {{"id", id}});
    PessoaImpressaoNFSe p;
    if (r.eof())
        return p;
    p.nome = t(r, "nm_pessoa");
    p.fantasia = t(r, "nm_pesquisa");
    p.cnpjCpf = FormataCNPJCPF(t(r, "no_cnpj_cpf"));
    p.inscricao = t(r, "no_insc_municipal");
    p.fone = t(r, "no_fone");
    p.email = t(r, "nm_e_mail");
    p.regime = t(r, "ds_opcao_tabela");
    p.endereco = EnderecoImpressaoNFSe(t(r, "nm_logradouro"), t(r, "ds_numero"), t(r, "ds_complemento"), t(r, "nm_bairro"),
                                       t(r, "no_cep"), t(r, "nm_cidade"), t(r, "sg_estado"));
    return p;
}

}  // namespace

QString EnderecoImpressaoNFSe(const QString& logradouro, const QString& numero, const QString& complemento,
                              const QString& bairro, const QString& cep, const QString& cidade, const QString& uf)
{
    QString s = logradouro.trimmed() + QStringLiteral(", ") + numero.trimmed();
    if (!complemento.trimmed().isEmpty())
        s += QStringLiteral(" - ") + complemento.trimmed();
    if (!bairro.trimmed().isEmpty())
        s += QStringLiteral(", ") + bairro.trimmed();
    const QString c = cep.trimmed();
    if (!c.isEmpty())
        s += QStringLiteral(" - ") + c.left(5) + QLatin1Char('-') + c.mid(5, 3);
    if (!cidade.trimmed().isEmpty())
        s += QStringLiteral(" - ") + cidade.trimmed() + QStringLiteral(" - ") + uf.trimmed();
    return s;
}

QString TributosImpressaoNFSe(const Decimal& tributos, const Decimal& servicos)
{
    QString s = QStringLiteral("Valor aproximado de tributos: R$ ") + platform::formatFloat(tributos, QStringLiteral("#,###,##0.00"));
    if (!servicos.isZero())
        s += QStringLiteral(" (") + platform::formatFloat(Arredonda(tributos * Decimal(100) / servicos, 2), QStringLiteral("##0.00"))
             + QStringLiteral("%)");
    return s + QStringLiteral(". Fonte: IBPT; ");
}

ImpressaoNFSe LeImpressaoNFSe(int idNfComercio)
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    ImpressaoNFSe n;
    Rows r = open(tr,
                  QStringLiteral("select mc.id_nf_comercio, mc.dt_emissao, mc.nr_nota_fiscal, mc.ds_serie_nf, "
                                 "nfse.dh_autorizacao_nfse, nfse.cd_verificacao_nfse, mc.id_destinatario_remetente, mc.id_empresa, "
                                 "mc.vl_servico, coalesce(mc.vl_iss, 0) as vl_iss, coalesce(mc.vl_ir, 0) as vl_ir, "
                                 "coalesce(mc.vl_inss, 0) as vl_inss, coalesce(mc.vl_csll, 0) as vl_csll, coalesce(mc.vl_cofins, 0) "
                                 "as vl_cofins, coalesce(mc.vl_pis, 0) as vl_pis, mcs.ds_servico_nf, mcs.qt_servico, "
                                 "mcs.vl_unitario, mcs.vl_total_servico, mcs.vl_impostos, ts.cd_servico_nfe, ts.cd_nbs, "
                                 "mcs.vl_outros_tributos, nfse.no_rps, nfse.ds_serie_rps, nfse.dt_emissao_rps, tot.cd_opcao_tabela, "
                                 "nfse.ds_mensagem_lote, mc.id_st_nf, nfse.dh_autorizacao_cancel_nfse, mc.vl_retencao_iss, "
                                 "mc.id_nat_operacao from mov_nf_comercio mc "
                                 "inner join mov_nfse nfse on (nfse.id_nf_comercio = mc.id_nf_comercio) "
                                 "inner join mov_nf_comercio_servico mcs on (mcs.id_nf_comercio = mc.id_nf_comercio) "
                                 "inner join tab_servico ts on (ts.id_servico = mcs.id_servico) "
                                 "inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) "
                                 "left join tab_opcao_tabela tot on (tot.id_opcao_tabela = tno.id_codigo_operacao_nfse) "
                                 "where mc.id_nf_comercio = :id and nfse.id_nfse = (select max(x.id_nfse) from mov_nfse x "
                                 "where x.id_nf_comercio = mc.id_nf_comercio) order by mcs.id_nf_comercio_servico"),
                  {{"id", idNfComercio}});
    if (r.eof())
        return n;
    n.numeroSerie = t(r, "nr_nota_fiscal") + QStringLiteral(" / ") + t(r, "ds_serie_nf");
    n.autorizacao = r["dh_autorizacao_nfse"].isNull() ? QDateTime() : r["dh_autorizacao_nfse"].asDateTime();
    n.verificacao = t(r, "cd_verificacao_nfse");
    const int empresa = r["id_empresa"].asInteger();
    const int tomador = r["id_destinatario_remetente"].asInteger();
    n.vlServico = d(r, "vl_servico");
    n.vlIss = d(r, "vl_iss");
    n.vlIr = d(r, "vl_ir");
    n.vlInss = d(r, "vl_inss");
    n.vlCsll = d(r, "vl_csll");
    n.vlCofins = d(r, "vl_cofins");
    n.vlPis = d(r, "vl_pis");
    n.rps = QStringLiteral("Esta NFS-e substitui o RPS Nº ") + t(r, "no_rps") + QStringLiteral(" Série ") + t(r, "ds_serie_rps")
            + QStringLiteral(", emitido em ")
            + (r["dt_emissao_rps"].isNull() ? QString() : r["dt_emissao_rps"].asDate().toString(QStringLiteral("dd/MM/yyyy")));
    n.homologacao = t(r, "ds_mensagem_lote").toLower().contains(QStringLiteral("homologação"));
    n.cancelada = !r["dh_autorizacao_cancel_nfse"].isNull();
    const int natureza = r["id_nat_operacao"].asInteger();
    const bool retido = d(r, "vl_retencao_iss") > Decimal();
    bool ok = false;
    const int opcao = t(r, "cd_opcao_tabela").toInt(&ok);
    const QString exigibilidade = ok && (opcao == 1 || opcao == 2) ? QStringLiteral("Exigível") : QStringLiteral("Não Exigível");
    const Decimal aliquota = ::RetornaAliquotaISSPessoa(empresa);
    Decimal tributos;
    for (; !r.eof(); r.next()) {
        LinhaImpressaoNFSe l;
        l.codigo = t(r, "cd_servico_nfe");
        l.descricao = t(r, "ds_servico_nf");
        l.exigibilidade = exigibilidade;
        l.retido = retido ? QStringLiteral("Sim") : QStringLiteral("Não");
        l.aliquota = aliquota;
        l.valor = d(r, "vl_total_servico");
        l.iss = Arredonda(l.valor * aliquota / Decimal(100), 2);
        tributos += d(r, "vl_outros_tributos");
        n.linhas.push_back(l);
    }
    n.tributos = TributosImpressaoNFSe(tributos, n.vlServico);
    n.prestador = lePessoa(tr, empresa, true);
    n.tomador = lePessoa(tr, tomador, false);
    n.entrega = fiscal::RetornaEnderecoEntrega(tomador);
    n.observacao = ::RetornaObservacaoNatureza(natureza).trimmed();
    return n;
}

}  // namespace printing
