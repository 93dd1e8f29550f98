#include "printing/UnEtiquetasTransporte.h"

#include "commercial/UnAcessoDados.h"
#include "platform/core/Format.h"
#include "shared/UnTexto.h"

namespace printing {

using platform::db::Rows;

namespace {

// A person at one address with the main phone: by the address's id or,
// for the company, by the person with its delivery address.
Rows pessoaEtiqueta(const QString& condicao, int id)
{
    return platform::db::firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select first 1 pe.nm_pesquisa, pe.no_cnpj_cpf, cep.nm_logradouro, cep.ds_numero, "
                       "cep.ds_complemento, cep.nm_bairro, cid.nm_cidade, cid.sg_estado, cep.no_cep, "
                       "(select first 1 ccp.no_fone from cad_contato_pessoa ccp where ccp.id_pessoa = pe.id_pessoa "
                       "and ccp.st_fone_principal = 'S' order by ccp.id_contato_pessoa), pe.nm_pessoa from cad_pessoa "
                       "pe inner join cad_end_pessoa cep on (cep.id_pessoa = pe.id_pessoa and cep.st_entrega = 'S') "
                       "inner join tab_cidade cid on (cid.id_cidade = cep.id_cidade) where ")
            + condicao + QStringLiteral(" order by cep.id_end_pessoa"),
        {{"id", id}});
}

QString enderecoDe(const Rows& r)
{
    return r.eof() ? QString()
                   : MontaEnderecoEtiqueta(r[2].asString(), r[3].asString(), r[4].asString(), r[5].asString(),
                                           r[6].asString(), r[7].asString());
}

}  // namespace

QString MontaEnderecoEtiqueta(const QString& logradouro, const QString& numero, const QString& complemento,
                              const QString& bairro, const QString& cidade, const QString& uf)
{
    QString t = logradouro + QStringLiteral(", Nº ") + numero;
    if (!complemento.isEmpty())
        t += QStringLiteral(" - ") + complemento;
    return t + QLatin1Char('\n') + QStringLiteral("Bairro: ") + bairro + QStringLiteral(" - ") + cidade
           + QStringLiteral(" - ") + uf;
}

EtiquetaTransporteCompleta LeEtiquetaTransporteCompleta(int idNfComercio)
{
    EtiquetaTransporteCompleta e;
    const Rows doc = platform::db::firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select mc.nr_nota_fiscal, mc.vl_total_peso_liq, mc.vl_total_peso_brut, mc.id_empresa, "
                       "mc.id_end_entrega, mc.ds_especie, pe.nm_pesquisa, pe.no_cnpj_cpf from mov_nf_comercio mc "
                       "left join cad_pessoa pe on (pe.id_pessoa = mc.id_transportadora) where mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
    if (doc.eof())
        return e;
    const QString mascara = QStringLiteral("###,###,##0.00");
    e.numero = doc[0].asString();
    e.pesos = QStringLiteral("Peso Bruto: ") + platform::formatFloat(doc[2].asDecimal(), mascara) + QStringLiteral(" KG ")
              + QString(15, QLatin1Char(' ')) + QStringLiteral("Peso Líquido:")
              + platform::formatFloat(doc[1].asDecimal(), mascara) + QStringLiteral(" KG");
    e.especie = doc[5].asString();
    e.transportadora = doc[6].asString();
    if (!doc[7].asString().isEmpty())
        e.cpfCnpjTransportadora = FormataCNPJCPF(doc[7].asString());
    const Rows cli = pessoaEtiqueta(QStringLiteral("cep.id_end_pessoa = :id"), doc[4].asInteger());
    if (!cli.eof()) {
        e.destinatario = cli[10].asString();
        e.cpfCnpjDestinatario = FormataCNPJCPF(cli[1].asString());
        e.foneDestinatario = cli[9].asString();
        e.enderecoDestinatario = enderecoDe(cli);
        e.cepDestinatario = FormataCEP(cli[8].asString());
    }
    const Rows emp = pessoaEtiqueta(QStringLiteral("pe.id_pessoa = :id"), doc[3].asInteger());
    if (!emp.eof()) {
        e.remetente = emp[10].asString();
        e.enderecoRemetente = enderecoDe(emp);
        e.cepRemetente = FormataCEP(emp[8].asString());
    }
    return e;
}

QString VolumeEtiquetaTransporte(int n, int total, const QString& especie)
{
    const QString mascara = QStringLiteral("###,###,##0");
    return platform::formatFloat(double(n), mascara) + QStringLiteral(" / ") + platform::formatFloat(double(total), mascara)
           + QLatin1Char(' ') + especie;
}

EtiquetaTransporteSimplificada LeEtiquetaTransporteSimplificada(int idNfComercio)
{
    const Rows r = platform::db::firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select first 1 nf.nr_nota_fiscal, nf.ds_serie_nf, p.nm_pesquisa, cep.nm_logradouro, "
                       "cep.ds_complemento, cep.ds_numero, cep.no_cep, cep.nm_bairro, cid.nm_cidade, cid.sg_estado, "
                       "(select first 1 cp.no_fone from cad_contato_pessoa cp where cp.id_pessoa = p.id_pessoa and "
                       "cp.st_fone_principal = 'S' order by cp.id_contato_pessoa) from mov_nf_comercio nf inner join "
                       "cad_pessoa p on (p.id_pessoa = nf.id_destinatario_remetente) left join cad_end_pessoa cep on "
                       "(cep.id_pessoa = p.id_pessoa and cep.st_entrega = 'S') left join tab_cidade cid on "
                       "(cid.id_cidade = cep.id_cidade) where nf.id_nf_comercio = :id order by cep.id_end_pessoa"),
        {{"id", idNfComercio}});
    EtiquetaTransporteSimplificada e;
    const auto m = [&](int i) { return r.eof() ? QString() : r[i].asString().toUpper(); };
    const QString cep = r.eof() ? QString() : r[6].asString();
    e.destinatario = m(2);
    e.fone = QStringLiteral("Fone: ") + (r.eof() ? QString() : r[10].asString());
    e.endereco = m(3) + QStringLiteral(", N° ") + m(5) + QStringLiteral(" - ") + m(4);
    e.bairro = m(7) + QStringLiteral(" - ") + m(8) + QStringLiteral(" - ") + m(9);
    e.cep = QStringLiteral("CEP: ") + cep.mid(0, 2) + QLatin1Char('.') + cep.mid(2, 3) + QLatin1Char('-') + cep.mid(5, 3);
    e.serie = QStringLiteral("Série: ") + (r.eof() ? QString() : r[1].asString());
    e.numero = QStringLiteral(" Nº: ") + (r.eof() ? QString() : r[0].asString());
    return e;
}

}  // namespace printing

namespace printing {

EtiquetaVolumes LeEtiquetaVolumes(int idNfComercio)
{
    const platform::db::Rows r = platform::db::firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select cli.nm_pesquisa, cep.nm_logradouro, cep.ds_numero, cep.ds_complemento, cep.nm_bairro, "
                       "cep.no_cep, tc.nm_cidade, tc.sg_estado, mc.nr_nota_fiscal from mov_nf_comercio mc left join "
                       "cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente) left join cad_end_pessoa cep "
                       "on (cep.id_end_pessoa = mc.id_end_entrega) left join tab_cidade tc on (tc.id_cidade = "
                       "cep.id_cidade) where mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
    EtiquetaVolumes e;
    if (r.eof())
        return e;
    e.destinatario = r[0].asString();
    e.endereco = r[1].asString();
    for (int i : {2, 3, 4})
        if (!r[i].asString().isEmpty())
            e.endereco += QStringLiteral(" - ") + r[i].asString();
    const QString cep = r[5].asString();
    e.cep = QStringLiteral("CEP: ") + cep.mid(0, 5) + QStringLiteral(" - ") + cep.mid(5, 3) + QStringLiteral(" - ")
            + r[6].asString() + QStringLiteral(" - ") + r[7].asString();
    e.numero = r[8].asString();
    return e;
}

}  // namespace printing
