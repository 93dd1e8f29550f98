#include "accounting/UnArquivoCordilheira.h"

#include "platform/core/Latin1.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringEncoder>
#include <map>
#include <stdexcept>

namespace accounting {

using platform::Decimal;
using platform::ui::Icon;

namespace {

const Decimal kZero;

QString texto(const QString& v, int largura) { return FormataCampoCordilheira(v, '0', largura); }
QString numero(const QString& v, int largura) { return FormataCampoCordilheira(v, '5', largura); }
QString valor(const Decimal& v, int largura) { return FormataValorCordilheira(v, largura); }
QString data(const QDate& d)
{
    return FormataCampoCordilheira(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(), '1', 8);
}
QString brancos(int largura) { return QString(largura, QLatin1Char(' ')); }

QString confere(const QString& linha, int tamanho, char tipo)
{
    if (linha.size() != tamanho)
        throw std::logic_error(QStringLiteral("Registro tipo %1 com %2 caracteres em vez de %3")
                                   .arg(QLatin1Char(tipo)).arg(linha.size()).arg(tamanho).toStdString());
    return linha;
}

// "18" for 18.00, "17,5" for 17.50: the rate as a plain number text.
QString numeroTexto(const Decimal& v)
{
    QString t = v.toBrazilian(4, false);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t;
}

}  // namespace

QString FormataCampoCordilheira(const QString& valorCampo, char tipo, int largura, bool exterior)
{
    switch (tipo) {
    case '1': {
        const QString v = valorCampo.trimmed();
        const QString d = v.size() >= 10 ? v.mid(0, 2) + v.mid(3, 2) + v.mid(6, 4) : QString();
        return CompletaEspacosDireita(d, largura);
    }
    case '3': {
        const QString v = valorCampo.trimmed();
        if (exterior && v.size() > 11)
            return CompletaEspacosDireita(QStringLiteral("00.000.000/0000-00"), largura);
        if (v.isEmpty())
            return CompletaEspacosDireita(QStringLiteral("99.999.999/9999-99"), largura);
        return CompletaEspacosDireita(FormataCNPJCPF(RemoveMascaraDocumento(v)), largura);
    }
    case '5':
        return CompletaZerosEsquerda(RemoveAcentos(valorCampo), largura);
    case '6': {
        const QString v = valorCampo.trimmed();
        Decimal d;
        if (!v.isEmpty()) {
            if (auto b = Decimal::parseBrazilian(v))
                d = *b;
            else if (auto s = Decimal::parseSql(v))
                d = *s;
        }
        return FormataValorCordilheira(d, largura);
    }
    default:
        return CompletaEspacosDireita(valorCampo, largura);
    }
}

QString FormataValorCordilheira(const Decimal& v, int largura)
{
    QString t = Arredonda(v, 2).toBrazilian(2, false);
    t.remove(QLatin1Char(','));
    return CompletaZerosEsquerda(t, largura);
}

QString FormataTelefoneCordilheira(const QString& telefone)
{
    QString f = RemoveCaracteresEspeciais(telefone);
    f.remove(QLatin1Char(' '));
    if (f.size() == 8)
        return brancos(3) + f + brancos(2);
    if (f.size() == 10)
        return CompletaZerosEsquerda(f.left(2), 3) + f.mid(2, 8) + brancos(2);
    if (f.size() >= 11)
        return CompletaZerosEsquerda(f.mid(1, 2), 3) + f.mid(3, 8) + brancos(2);
    return brancos(13);
}

void TotaisCordilheira::soma(const DocumentoCordilheira& d)
{
    vlContabil += d.vlTotalNf;
    for (size_t g = 0; g < 4 && g < d.gruposIcms.size(); ++g) {
        baseIcms[g] += d.gruposIcms[g].base;
        valorIcms[g] += d.gruposIcms[g].icms;
    }
    isentasIcms += d.isentasIcms;
    outrasIcms += d.outrasIcms;
    baseIpi += d.baseIpi;
    valorIpi += d.valorIpi;
    isentasIpi += d.isentasIpi;
    outrasIpi += d.outrasIpi;
    mercadoriasSt += d.mercadoriasSt;
    if (d.temSubstituicao) {
        baseSt += d.vlBaseIcmsSubstNf;
        icmsSt += d.vlIcmsSubstNf;
    }
    diferidas += d.diferidas;
    baseIss += d.baseIss;
    valorIss += d.valorIss;
    irrfIss += d.vlRetencaoIr;
}

QString RegistroTipo0Cordilheira(const QDate& geracao, const QString& cnpjEmpresa, int sequencia)
{
    const QString l = texto(QStringLiteral("0"), 1) + data(geracao) + FormataCampoCordilheira(cnpjEmpresa, '3', 18)
        + texto(QStringLiteral("1"), 1) + brancos(466) + numero(QString::number(sequencia), 6);
    return confere(l, 500, '0');
}

QString RegistroTipo4Cordilheira(const PessoaCordilheira& p, int sequencia)
{
    const bool exterior = p.idStEstado == 3;
    QString l = texto(QStringLiteral("4"), 1);
    l += FormataCampoCordilheira(p.noCnpjCpf, '3', 18, exterior);
    l += texto(p.nmPessoa, 40);
    l += texto(p.nmPesquisa, 20);
    l += texto(exterior ? QStringLiteral("EX") : p.sgEstado, 2);
    l += texto(RemoveCaracteresEspeciais(p.noIeRg), 20);
    l += texto(p.nmLogradouro, 40);
    l += texto(p.nmBairro, 20);
    l += texto(p.nmCidade, 20);
    l += texto(p.noCep, 8);
    l += numero(QStringLiteral("0000"), 4);
    l += FormataTelefoneCordilheira(p.telefone);
    l += texto(p.cliente ? p.cdContabil : QString(), 6);
    l += brancos(3);
    l += texto(p.fornecedor ? p.cdContabil : QString(), 6);
    l += brancos(3);
    l += texto(p.produtorRural ? QStringLiteral("S") : QStringLiteral("N"), 1);
    l += texto(p.nmPesquisa, 18);
    l += texto(p.dsNumero, 5);
    l += texto(p.dsComplemento, 20);
    l += texto(p.noRegSuframa, 9);
    l += texto(p.cdPais, 5);
    l += texto(QStringLiteral("1"), 1);
    l += texto(p.cdMunicipio, 7);
    l += brancos(204);
    l += numero(QString::number(sequencia), 6);
    return confere(l, 500, '4');
}

QString RegistroTipo1Cordilheira(const DocumentoCordilheira& d, int sequencia)
{
    const bool exterior = d.idStEstadoDestinatario == 3;
    const QString nr = QString::number(d.nrNotaFiscal);
    QString l = texto(QStringLiteral("1"), 1);
    l += data(d.dtSaidaEntrada);
    l += numero(nr, 6) + numero(nr, 6);
    l += data(d.dtEmissao);
    l += brancos(3);
    l += numero(QString::number(d.idModeloDocFiscal), 2);
    l += texto(d.dsSerie, 3);
    l += brancos(3);
    l += texto(d.cdCfop, 4);
    l += texto(QStringLiteral("01"), 2) + numero(QStringLiteral("01"), 2) + QStringLiteral("00");
    l += FormataCampoCordilheira(d.cnpjDestinatario, '3', 18, exterior);
    l += valor(d.vlTotalNf, 12);
    for (int i = 0; i < 4; ++i)
        l += valor(kZero, 12);
    l += brancos(8);
    for (size_t g = 0; g < 4; ++g) {
        const GrupoIcmsCordilheira grupo = g < d.gruposIcms.size() ? d.gruposIcms[g] : GrupoIcmsCordilheira{};
        l += valor(grupo.base, 12) + valor(grupo.aliquota, 4) + valor(grupo.icms, 12);
    }
    l += valor(d.isentasIcms, 12) + valor(d.outrasIcms, 12) + valor(d.baseIpi, 12) + valor(d.valorIpi, 12)
        + valor(d.isentasIpi, 12) + valor(d.outrasIpi, 12);
    l += valor(d.mercadoriasSt, 12);
    l += valor(d.temSubstituicao ? d.vlBaseIcmsSubstNf : kZero, 12);
    l += valor(d.temSubstituicao ? d.vlIcmsSubstNf : kZero, 12);
    l += valor(d.diferidas, 12);
    l += valor(d.baseIss, 12) + valor(d.aliquotaIss, 4) + valor(d.valorIss, 12);
    l += valor(kZero, 12);
    l += valor(d.vlRetencaoIr, 12);
    l += brancos(50);
    l += texto(d.sgModelo.trimmed(), 5);
    l += texto(d.aVista ? QStringLiteral("S") : QStringLiteral("N"), 1);
    l += numero(d.cfop2, 4);
    l += numero(QStringLiteral("00000000"), 8);
    l += texto(d.tipoFrete == 1 ? QStringLiteral("1") : d.tipoFrete == 2 ? QStringLiteral("2") : QStringLiteral("0"), 1);
    l += valor(d.vlRetencaoPis, 12) + valor(d.vlRetencaoCofins, 12) + valor(d.vlRetencaoCsll, 12);
    l += QStringLiteral("00000000");
    l += numero(QStringLiteral("0000"), 4);
    l += valor(d.vlServico > kZero ? d.vlProdutos : kZero, 12);
    l += valor(kZero, 12);
    l += numero(QStringLiteral("0000"), 4) + numero(QStringLiteral("000000"), 6);
    l += FormataCampoCordilheira(d.nmPesquisaDestinatario.trimmed().left(18), '2', 18);
    l += brancos(5);
    l += numero(QString::number(sequencia), 6);
    return confere(l, 600, '1');
}

QString RegistroTipo2Cordilheira(const ItemCordilheira& i, int sequencia)
{
    QString l = texto(QStringLiteral("2"), 1);
    l += numero(QString::number(i.idProduto), 10);
    l += numero(QStringLiteral("000000000"), 9);
    l += valor(i.vlTotal, 12);
    l += numero(QString::number(Arredonda(i.qtProduto * Decimal::fromInt64(1000), 0).truncated()), 13);
    l += valor(kZero, 12);
    l += valor(i.vlBaseTotalIcms, 12);
    l += valor(i.poAliqIcms, 5);
    l += valor(i.vlIpi, 12);
    l += valor(i.vlBaseIcmsSubst, 12);
    l += valor(i.poAliqIpi, 5);
    l += valor(i.poReducaoIcms, 5);
    l += numero(i.cdSituacaoTributaria, 3);
    l += texto(i.cdProduto, 15);
    l += numero(i.vlIpi > kZero ? QStringLiteral("050") : QStringLiteral("052"), 3);
    l += valor(i.vlBaseIpi, 12);
    for (int bloco = 0; bloco < 2; ++bloco) {
        l += QStringLiteral("007");
        l += valor(kZero, 12) + valor(kZero, 5) + valor(kZero, 12) + valor(kZero, 12) + valor(kZero, 12);
    }
    l += valor(i.vlIcmsSubst, 12);
    l += numero(numeroTexto(i.poIcmsSubst), 5);
    l += valor(i.vlIcms, 12);
    l += numero(i.cdCfop, 4);
    l += brancos(208);
    l += numero(QString::number(sequencia), 6);
    return confere(l, 500, '2');
}

QString RegistroTipo3Cordilheira(const TotaisCordilheira& t, int sequencia)
{
    QString l = texto(QStringLiteral("3"), 1);
    l += valor(t.vlContabil, 12);
    for (int i = 0; i < 4; ++i)
        l += valor(kZero, 12);  // PIS, COFINS, CSLL and IRPJ bases
    for (int g = 0; g < 4; ++g)
        l += valor(t.baseIcms[g], 12) + valor(t.valorIcms[g], 12);
    for (const Decimal* v : {&t.isentasIcms, &t.outrasIcms, &t.baseIpi, &t.valorIpi, &t.isentasIpi, &t.outrasIpi,
                             &t.mercadoriasSt, &t.baseSt, &t.icmsSt, &t.diferidas, &t.baseIss, &t.valorIss})
        l += valor(*v, 12);
    l += valor(kZero, 12);  // exempt ISS
    l += valor(t.irrfIss, 12);
    l += brancos(169);
    l += numero(QString::number(sequencia), 6);
    return confere(l, 500, '3');
}

void SomaIssCordilheira(DocumentoCordilheira& d, const std::vector<Decimal>& servicos, const Decimal& aliquota)
{
    d.aliquotaIss = aliquota;
    for (const Decimal& s : servicos) {
        if (s <= kZero)
            continue;
        d.baseIss += s;
        d.valorIss += Arredonda(s * aliquota / Decimal::fromInt64(100), 2);
    }
}

namespace {

// The month's outgoing documents of the company; `extra` adds the phase's
// own condition on the model.
QString selecao(const QString& extra)
{
    return QStringLiteral(
               " from mov_nf_comercio nf"
               " inner join tab_nat_operacao nat on nat.id_nat_operacao = nf.id_nat_operacao"
               " where nf.id_empresa = :empresa and nf.id_tp_mov_estoque in (2, 4, 6)"
               " and nf.dt_saida_entrada between :inicio and :fim"
               " and (nf.id_st_nf = 3 or nf.id_st_nf = 4 or (nf.id_st_nf = 2 and nf.id_modelo_doc is null))")
        + extra;
}

const QString kModeloDocumento = QStringLiteral(" and nat.id_modelo_doc_fiscal is not null");
const QString kModeloPessoa = QStringLiteral(" and nf.id_modelo_doc_fiscal is not null");

// The first billing address of a person, its city and state.
const QString kEnderecoFatura = QStringLiteral(
    "(select min(e2.id_end_pessoa) from cad_end_pessoa e2 where e2.id_pessoa = %1 and e2.st_fatura = 'S')");

}  // namespace

DadosCordilheira LeDadosCordilheira(int idEmpresa, const QDate& mes, bool incluirPessoas, bool incluirItens)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const QDate inicio(mes.year(), mes.month(), 1);
    const platform::db::Params periodo{{"empresa", idEmpresa}, {"inicio", inicio}, {"fim", inicio.addMonths(1).addDays(-1)}};
    DadosCordilheira dados;
    Decimal aliquotaIss;
    {
        platform::db::Rows r = platform::db::firstRow(
            tr, QStringLiteral("select no_cnpj_cpf, po_aliquota_iss from cad_pessoa where id_pessoa = :empresa"),
            {{"empresa", idEmpresa}});
        if (!r.eof()) {
            dados.cnpjEmpresa = r[0].asString().trimmed();
            aliquotaIss = r[1].asDecimal();
        }
    }
    if (incluirPessoas) {
        try {
            const QString sql = QStringLiteral(
                "select p.id_pessoa, p.cd_pessoa, p.no_cnpj_cpf, p.nm_pessoa, p.nm_pesquisa, c.sg_estado, p.no_ie_rg,"
                " e.nm_logradouro, e.nm_bairro, c.nm_cidade, e.no_cep,"
                " (select first 1 ct.no_fone from cad_contato_pessoa ct where ct.id_pessoa = p.id_pessoa"
                "   and ct.st_fone_principal = 'S' order by ct.id_contato_pessoa),"
                " p.cd_contabil, e.ds_numero, e.ds_complemento, p.no_reg_suframa, pa.cd_pais, c.cd_municipio,"
                " est.id_st_estado, p.ct_cliente, p.ct_fornecedor, p.tp_pessoa, p.cd_produtor"
                " from cad_pessoa p"
                " left join cad_end_pessoa e on e.id_end_pessoa = ") + kEnderecoFatura.arg(QStringLiteral("p.id_pessoa")) + QStringLiteral(
                " left join tab_cidade c on c.id_cidade = e.id_cidade"
                " left join tab_estado est on est.sg_estado = c.sg_estado"
                " left join tab_pais pa on pa.id_pais = est.id_pais"
                " where p.id_pessoa in (select nf.id_destinatario_remetente") + selecao(kModeloPessoa) + QStringLiteral(")"
                " order by p.id_pessoa");
            for (platform::db::Rows r = platform::db::open(tr, sql, periodo); !r.eof(); r.next()) {
                PessoaCordilheira p;
                int c = 0;
                p.idPessoa = r[c++].asInteger();
                for (QString* s : {&p.cdPessoa, &p.noCnpjCpf, &p.nmPessoa, &p.nmPesquisa, &p.sgEstado, &p.noIeRg,
                                   &p.nmLogradouro, &p.nmBairro, &p.nmCidade, &p.noCep, &p.telefone, &p.cdContabil,
                                   &p.dsNumero, &p.dsComplemento, &p.noRegSuframa, &p.cdPais, &p.cdMunicipio})
                    *s = r[c++].asString().trimmed();
                p.idStEstado = r[c++].asInteger();
                p.cliente = r[c++].asString().trimmed() == QStringLiteral("S");
                p.fornecedor = r[c++].asString().trimmed() == QStringLiteral("S");
                p.produtorRural = r[c++].asString().trimmed() == QStringLiteral("F") && !r[c].asString().trimmed().isEmpty();
                dados.pessoas.push_back(p);
            }
        } catch (const std::exception&) {
            // The people are left out; the file says it was written with errors.
            dados.pessoas.clear();
            dados.erroPessoas = true;
        }
    }
    const QString sqlDocs = QStringLiteral(
        "select nf.id_nf_comercio, nf.id_destinatario_remetente, nf.dt_saida_entrada, nf.dt_emissao, nf.nr_nota_fiscal,"
        " coalesce(nf.id_modelo_doc_fiscal, nat.id_modelo_doc_fiscal), nf.ds_serie_nf, nat.cd_cfop, dest.no_cnpj_cpf,"
        " dest.nm_pesquisa, mdf.sg_modelo_doc_fiscal, nat.cd_cfop2, nat.st_cfop2_st, nf.id_tp_frete, pp.qt_parcelas,"
        " pp.qt_prazo1, nf.vl_total_nf, nf.vl_produtos, nf.vl_servico, nf.vl_retencao_ir, nf.vl_retencao_pis,"
        " nf.vl_retencao_cofins, nf.vl_retencao_csll, nf.vl_base_icms_subst, nf.vl_icms_subst,"
        " (select est.id_st_estado from cad_end_pessoa e inner join tab_cidade c on c.id_cidade = e.id_cidade"
        "   inner join tab_estado est on est.sg_estado = c.sg_estado"
        "   where e.id_end_pessoa = ") + kEnderecoFatura.arg(QStringLiteral("nf.id_destinatario_remetente")) + QStringLiteral("), dest.cd_pessoa")
        + selecao(kModeloDocumento).replace(
            QStringLiteral(" where "),
            QStringLiteral(" left join cad_pessoa dest on dest.id_pessoa = nf.id_destinatario_remetente"
                           " left join fix_modelo_doc_fiscal mdf on mdf.id_modelo_doc_fiscal"
                           "   = coalesce(nf.id_modelo_doc_fiscal, nat.id_modelo_doc_fiscal)"
                           " left join tab_plano_pagto pp on pp.id_plano_pagto = nf.id_plano_pagto where "))
        + QStringLiteral(" order by nf.dt_emissao, nf.ds_serie_nf, nf.nr_nota_fiscal, nf.id_nf_comercio");
    QHash<int, size_t> posicao;
    for (platform::db::Rows r = platform::db::open(tr, sqlDocs, periodo); !r.eof(); r.next()) {
        DocumentoCordilheira d;
        int c = 0;
        d.idNfComercio = r[c++].asInteger();
        d.idDestinatario = r[c++].asInteger();
        d.dtSaidaEntrada = r[c++].asDate();
        d.dtEmissao = r[c++].asDate();
        d.nrNotaFiscal = r[c++].asInt64();
        d.idModeloDocFiscal = r[c++].asInteger();
        d.dsSerie = r[c++].asString().trimmed();
        d.cdCfop = r[c++].asString().trimmed();
        d.cnpjDestinatario = r[c++].asString().trimmed();
        d.nmPesquisaDestinatario = r[c++].asString().trimmed();
        d.sgModelo = r[c++].asString().trimmed();
        const QString cfop2 = r[c++].asString().trimmed();
        const bool cfop2St = r[c++].asString().trimmed() == QStringLiteral("S");
        d.cfop2 = cfop2St && !cfop2.isEmpty() ? cfop2 : QStringLiteral("0000");
        d.tipoFrete = r[c++].asInteger();
        const bool temPlano = !r[c].isNull();
        const int parcelas = r[c++].asInteger();
        const int prazo = r[c++].asInteger();
        d.aVista = temPlano && parcelas == 1 && prazo == 0;
        for (Decimal* v : {&d.vlTotalNf, &d.vlProdutos, &d.vlServico, &d.vlRetencaoIr, &d.vlRetencaoPis,
                           &d.vlRetencaoCofins, &d.vlRetencaoCsll, &d.vlBaseIcmsSubstNf, &d.vlIcmsSubstNf})
            *v = r[c++].asDecimal();
        d.idStEstadoDestinatario = r[c++].asInteger();
        d.cdDestinatario = r[c++].asString().trimmed();
        d.aliquotaIss = aliquotaIss;
        posicao.insert(d.idNfComercio, dados.documentos.size());
        dados.documentos.push_back(d);
    }
    if (dados.documentos.empty())
        return dados;
    // The items' sums per document.
    const QString sqlSomas = QStringLiteral(
        "select nfi.id_nf_comercio, sum(nfi.vl_base_isento_icms), sum(nfi.vl_base_outras_icms), sum(nfi.vl_base_ipi),"
        " sum(nfi.vl_ipi), sum(nfi.vl_base_isento_ipi), sum(nfi.vl_base_outras_ipi),"
        " sum(case when nfi.vl_icms_subst > 0 then nfi.vl_total else 0 end),"
        " sum(case when nfi.vl_icms_subst > 0 then 1 else 0 end),"
        " sum(case when substring(nfi.cd_situacao_tributaria from 2 for 2) = '51' then nfi.vl_total else 0 end)"
        " from mov_nf_comercio_item nfi where nfi.id_nf_comercio in (select nf.id_nf_comercio") + selecao(kModeloDocumento) + QStringLiteral(")"
        " group by nfi.id_nf_comercio");
    for (platform::db::Rows r = platform::db::open(tr, sqlSomas, periodo); !r.eof(); r.next()) {
        auto it = posicao.find(r[0].asInteger());
        if (it == posicao.end())
            continue;
        DocumentoCordilheira& d = dados.documentos[*it];
        int c = 1;
        for (Decimal* v : {&d.isentasIcms, &d.outrasIcms, &d.baseIpi, &d.valorIpi, &d.isentasIpi, &d.outrasIpi,
                           &d.mercadoriasSt})
            *v = r[c++].asDecimal();
        d.temSubstituicao = r[c++].asInteger() > 0;
        d.diferidas = r[c++].asDecimal();
    }
    // The ICMS rate groups, ascending within each document.
    const QString sqlIcms = QStringLiteral(
        "select nfi.id_nf_comercio, nfi.po_aliq_icms, sum(nfi.vl_base_total_icms), sum(nfi.vl_icms)"
        " from mov_nf_comercio_item nfi where nfi.id_nf_comercio in (select nf.id_nf_comercio") + selecao(kModeloDocumento) + QStringLiteral(")"
        " and nfi.vl_icms <> 0 group by nfi.id_nf_comercio, nfi.po_aliq_icms order by 1, 2");
    for (platform::db::Rows r = platform::db::open(tr, sqlIcms, periodo); !r.eof(); r.next()) {
        auto it = posicao.find(r[0].asInteger());
        if (it != posicao.end())
            dados.documentos[*it].gruposIcms.push_back({r[2].asDecimal(), r[1].asDecimal(), r[3].asDecimal()});
    }
    // The services, each rounded on its own.
    std::map<int, std::vector<Decimal>> servicos;
    const QString sqlServicos = QStringLiteral(
        "select s.id_nf_comercio, s.vl_total_servico from mov_nf_comercio_servico s"
        " where s.id_nf_comercio in (select nf.id_nf_comercio") + selecao(kModeloDocumento) + QStringLiteral(")"
        " and s.vl_total_servico > 0 order by s.id_nf_comercio, s.id_nf_comercio_servico");
    for (platform::db::Rows r = platform::db::open(tr, sqlServicos, periodo); !r.eof(); r.next())
        servicos[r[0].asInteger()].push_back(r[1].asDecimal());
    for (auto& [id, valores] : servicos)
        if (auto it = posicao.find(id); it != posicao.end())
            SomaIssCordilheira(dados.documentos[*it], valores, aliquotaIss);
    if (incluirItens) {
        const QString sqlItens = QStringLiteral(
            "select nfi.id_nf_comercio, nfi.id_produto, p.cd_produto, nfi.cd_situacao_tributaria, nfi.cd_cfop,"
            " nfi.vl_total, nfi.qt_produto, nfi.vl_base_total_icms, nfi.po_aliq_icms, nfi.vl_ipi,"
            " nfi.vl_base_icms_subst, nfi.po_aliq_ipi, nfi.po_reducao_icms, nfi.vl_base_ipi, nfi.vl_icms_subst,"
            " nfi.po_icms_subst, nfi.vl_icms"
            " from mov_nf_comercio_item nfi inner join cad_produto p on p.id_produto = nfi.id_produto"
            " where nfi.id_nf_comercio in (select nf.id_nf_comercio") + selecao(kModeloDocumento) + QStringLiteral(")"
            " order by nfi.id_nf_comercio, nfi.id_nf_comercio_item");
        for (platform::db::Rows r = platform::db::open(tr, sqlItens, periodo); !r.eof(); r.next()) {
            ItemCordilheira i;
            int c = 0;
            i.idNfComercio = r[c++].asInteger();
            i.idProduto = r[c++].asInteger();
            i.cdProduto = r[c++].asString().trimmed();
            i.cdSituacaoTributaria = r[c++].asString().trimmed();
            i.cdCfop = r[c++].asString().trimmed();
            for (Decimal* v : {&i.vlTotal, &i.qtProduto, &i.vlBaseTotalIcms, &i.poAliqIcms, &i.vlIpi, &i.vlBaseIcmsSubst,
                               &i.poAliqIpi, &i.poReducaoIcms, &i.vlBaseIpi, &i.vlIcmsSubst, &i.poIcmsSubst, &i.vlIcms})
                *v = r[c++].asDecimal();
            dados.itens.push_back(i);
        }
    }
    return dados;
}

ResultadoCordilheira MontaArquivoCordilheira(const DadosCordilheira& dados, const QDate& geracao,
                                             const AcompanhamentoCordilheira& acompanhamento)
{
    ResultadoCordilheira res;
    res.comErros = dados.erroPessoas;
    auto progresso = [&](const QString& fase, int pos, int total) {
        if (acompanhamento.progresso)
            acompanhamento.progresso(fase, pos, total);
    };
    // A person without billing address is asked about once; Yes leaves them
    // and their documents out.
    QHash<int, bool> semEndereco;  // id -> left out
    auto verificaEndereco = [&](int idPessoa, int idStEstado, const QString& cdPessoa) -> bool {
        if (idStEstado != 0)
            return true;
        if (semEndereco.contains(idPessoa))
            return false;
        res.comErros = true;
        const bool continuar = platform::ui::messageBox(
                                   QStringLiteral("O cliente ") + cdPessoa + QStringLiteral(" está sem Endereço de Faturamento")
                                       + QStringLiteral(".") + QLatin1Char('\r') + QStringLiteral("Continuar a geração do arquivo?"),
                                   Icon::Question, platform::ui::Yes | platform::ui::No, platform::ui::defaultTitle(),
                                   platform::ui::No)
            == platform::ui::Yes;
        if (!continuar) {
            res.cancelado = true;
            platform::ui::showWarning(QStringLiteral("A geração do arquivo foi cancelada."));
            return false;
        }
        semEndereco.insert(idPessoa, true);
        return false;
    };
    progresso(QStringLiteral("1. Processando..."), 0, 1);
    int seq = 1;
    res.linhas << RegistroTipo0Cordilheira(geracao, dados.cnpjEmpresa, seq);
    const int nPessoas = int(dados.pessoas.size());
    for (int k = 0; k < nPessoas; ++k) {
        const PessoaCordilheira& p = dados.pessoas[size_t(k)];
        progresso(QStringLiteral("2. Processando destinatários..."), k + 1, nPessoas);
        if (!verificaEndereco(p.idPessoa, p.idStEstado, p.cdPessoa)) {
            if (res.cancelado)
                return res;
            continue;
        }
        res.linhas << RegistroTipo4Cordilheira(p, ++seq);
    }
    std::map<int, std::vector<const ItemCordilheira*>> itens;
    for (const ItemCordilheira& i : dados.itens)
        itens[i.idNfComercio].push_back(&i);
    TotaisCordilheira totais;
    const int nDocs = int(dados.documentos.size());
    for (int k = 0; k < nDocs; ++k) {
        const DocumentoCordilheira& d = dados.documentos[size_t(k)];
        progresso(QStringLiteral("3. Processando notas fiscais..."), k + 1, nDocs);
        if (!verificaEndereco(d.idDestinatario, d.idStEstadoDestinatario, d.cdDestinatario)) {
            if (res.cancelado)
                return res;
            continue;
        }
        res.linhas << RegistroTipo1Cordilheira(d, ++seq);
        totais.soma(d);
        if (auto it = itens.find(d.idNfComercio); it != itens.end()) {
            const int nItens = int(it->second.size());
            for (int j = 0; j < nItens; ++j) {
                progresso(QStringLiteral("4. Processando produtos..."), j + 1, nItens);
                res.linhas << RegistroTipo2Cordilheira(*it->second[size_t(j)], ++seq);
            }
        }
    }
    progresso(QStringLiteral("5. Processando..."), 1, 1);
    res.linhas << RegistroTipo3Cordilheira(totais, ++seq);
    return res;
}

QByteArray BytesArquivoCordilheira(const QStringList& linhas)
{
    QStringEncoder cp1252("Windows-1252");
    QByteArray bytes;
    for (const QString& l : linhas) {
        bytes += cp1252.encode(platform::plainLatin1(l));
        bytes.append("\r\n", 2);
    }
    return bytes;
}

ResultadoCordilheira GeraArquivoCordilheira(int idEmpresa, const QString& mesAno, bool incluirPessoas,
                                            bool incluirItens, const QDate& geracao, QString& caminho,
                                            const AcompanhamentoCordilheira& acompanhamento)
{
    if (idEmpresa <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Nossa Zodurad"));
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = forma.match(mesAno);
    const QDate mes = m.hasMatch() ? QDate(m.captured(2).toInt(), m.captured(1).toInt(), 1) : QDate();
    if (!mes.isValid())
        platform::ui::refuse(QStringLiteral("Informe um Mês/Ano válido (mm/aaaa)"));
    const DadosCordilheira dados = LeDadosCordilheira(idEmpresa, mes, incluirPessoas, incluirItens);
    if (dados.documentos.empty())
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado !"));
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Cordilheira"));
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    caminho = platform::joinPath(pasta, QStringLiteral("NOTASAI.txt"));
    ResultadoCordilheira res = MontaArquivoCordilheira(dados, geracao, acompanhamento);
    if (res.cancelado)
        return res;
    const QByteArray conteudo = BytesArquivoCordilheira(res.linhas);
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw std::runtime_error((QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(caminho)
                                  + QStringLiteral(": ") + arquivo.errorString())
                                     .toStdString());
    return res;
}

}  // namespace accounting
