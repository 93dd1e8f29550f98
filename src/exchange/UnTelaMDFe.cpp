#include "exchange/UnTelaMDFe.h"

#include "exchange/UnFluxoMDFe.h"
#include "exchange/UnMDFe.h"
#include "platform/db/Sql.h"

using platform::db::Rows;
using platform::db::Transaction;

namespace exchange {

VeiculoMDFe LeVeiculoMDFe(Transaction& tr, int idVeiculo, int idReboque)
{
    VeiculoMDFe v;
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select rod.ds_opcao_tabela, car.ds_opcao_tabela, v.vl_tara_veiculo, v.sg_estado_licenciado, dono.nm_pesquisa,"
                       " tp.ds_opcao_tabela from cad_veiculo v"
                       " left join tab_opcao_tabela rod on (rod.id_opcao_tabela = v.id_tipo_rodado)"
                       " left join tab_opcao_tabela car on (car.id_opcao_tabela = v.id_tipo_carroceria)"
                       " left join cad_pessoa dono on (dono.id_pessoa = v.id_proprietario)"
                       " left join tab_opcao_tabela tp on (tp.id_opcao_tabela = v.id_tp_proprietario)"
                       " where v.id_veiculo = :id"),
        {{"id", idVeiculo}});
    if (!r.eof()) {
        v.tipoRodado = r[0].asString().trimmed();
        v.tipoCarroceria = r[1].asString().trimmed();
        if (!r[2].isNull())
            v.tara = r[2].asInteger();
        v.uf = r[3].asString().trimmed();
        v.proprietario = r[4].asString().trimmed();
        v.tipoProprietario = r[5].asString().trimmed();
    }
    v.carroceriaReboque = platform::db::scalarOr<QString>(tr,
                                                          QStringLiteral("select car.ds_opcao_tabela from cad_veiculo_reboque r"
                                                                         " inner join tab_opcao_tabela car on (car.id_opcao_tabela ="
                                                                         " r.id_tipo_carroceria) where r.id_veiculo_reboque = :id"),
                                                          {{"id", idReboque}}, QString())
                              .trimmed();
    return v;
}

QVariant CondutorVeiculo(Transaction& tr, int idVeiculo)
{
    const QVariant c = platform::db::scalarOr<QVariant>(tr, QStringLiteral("select id_condutor from cad_veiculo where id_veiculo = :id"),
                                                        {{"id", idVeiculo}}, QVariant());
    return c.isNull() || c.toInt() == 0 ? QVariant() : c;
}

std::vector<NFeDoMDFe> NFesDoMDFe(Transaction& tr, int idMdf)
{
    std::vector<NFeDoMDFe> lista;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select md.id_mdf_doc, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, tc.nm_cidade,"
                                                    " tc.sg_estado, mc.vl_total_peso_brut, mc.vl_total_nf, tc.id_cidade, md.id_nf_comercio"
                                                    " from mov_mdf_doc md inner join mov_nf_comercio mc on (mc.id_nf_comercio ="
                                                    " md.id_nf_comercio) left join tab_cidade tc on (tc.id_cidade = mc.id_cidade_entrega)"
                                                    " where md.id_mdf = :id order by mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal"),
                                     {{"id", idMdf}});
         !r.eof(); r.next()) {
        NFeDoMDFe n;
        n.idDoc = r[0].asInteger();
        n.emissao = r[1].isNull() ? QDate() : r[1].asDate();
        n.serie = r[2].asString().trimmed();
        n.numero = r[3].asString().trimmed();
        n.cidade = r[4].asString().trimmed();
        n.uf = r[5].asString().trimmed();
        n.peso = r[6].asDecimal();
        n.valor = r[7].asDecimal();
        n.idCidade = r[8].isNull() ? 0 : r[8].asInteger();
        n.idNfComercio = r[9].isNull() ? 0 : r[9].asInteger();
        lista.push_back(n);
    }
    return lista;
}

QString CidadeCarregamentoMDFe(Transaction& tr, int idMdf)
{
    return platform::db::scalarOr<QString>(tr,
                                           QStringLiteral("select trim(tc.nm_cidade) || ' - ' || trim(tc.sg_estado) from mov_mdf mm"
                                                          " inner join tab_cidade tc on (tc.id_cidade = mm.id_cidade_carregamento)"
                                                          " where mm.id_mdf = :id"),
                                           {{"id", idMdf}}, QString());
}

std::vector<CondutorDoMDFe> CondutoresDoMDFe(Transaction& tr, int idMdf)
{
    std::vector<CondutorDoMDFe> lista;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select c.id_mdf_condutor, p.nm_pessoa, p.no_cnpj_cpf, c.dh_processa_condutor,"
                                                    " c.no_protocolo_condutor, c.cd_st_condutor from mov_mdf_condutor c"
                                                    " left join cad_pessoa p on (p.id_pessoa = c.id_condutor) where c.id_mdf = :id"
                                                    " order by c.dh_processa_condutor desc nulls first, c.id_mdf_condutor desc"),
                                     {{"id", idMdf}});
         !r.eof(); r.next()) {
        CondutorDoMDFe c;
        c.id = r[0].asInteger();
        c.nome = r[1].asString().trimmed();
        c.cpf = r[2].asString().trimmed();
        c.processado = r[3].isNull() ? QDateTime() : r[3].asDateTime();
        c.protocolo = r[4].asString().trimmed();
        c.situacao = r[5].asString().trimmed();
        lista.push_back(c);
    }
    return lista;
}

std::vector<CIOTDoMDFe> CIOTsDoMDFe(Transaction& tr, int idMdf)
{
    std::vector<CIOTDoMDFe> lista;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select ci.id_mdf_ciot, ci.ds_numero_ciot, p.no_cnpj_cpf, p.nm_pesquisa from mov_mdf_ciot ci"
                                                    " left join cad_pessoa p on (p.id_pessoa = ci.id_tomador_servico)"
                                                    " where ci.id_mdf = :id order by ci.ds_numero_ciot"),
                                     {{"id", idMdf}});
         !r.eof(); r.next())
        lista.push_back({r[0].asInteger(), r[1].asString().trimmed(), r[2].asString().trimmed(), r[3].asString().trimmed()});
    return lista;
}

QMap<QString, QString> LeControleMDFe(Transaction& tr, int idMdf)
{
    QMap<QString, QString> campos;
    const Rows r = platform::db::firstRow(tr,
                                          QStringLiteral("select first 1 mdfe.*, forma.ds_opcao_tabela as DS_FORMA,"
                                                         " amb.ds_opcao_tabela as DS_AMBIENTE from mov_mdfe mdfe"
                                                         " left join tab_opcao_tabela forma on (forma.id_opcao_tabela = mdfe.id_forma_emissao_mdfe)"
                                                         " left join tab_opcao_tabela amb on (amb.id_opcao_tabela = mdfe.id_ambiente_mdfe)"
                                                         " where mdfe.id_mdf = :id order by mdfe.id_mdfe"),
                                          {{"id", idMdf}});
    if (r.eof())
        return campos;
    for (const char* c : {"DS_FORMA", "DS_AMBIENTE", "NO_VERSAO_LAYOUT_MDFE", "NO_COD_NUMERICO_MDFE", "CD_CHAVE_ACESSO_MDFE",
                          "NO_LOTE_MDFE", "CD_ST_RECEBTO_MDFE", "NO_RECIBO_MDFE", "DH_RECEBTO_MDFE", "QT_MEDIA_RESPOSTA_MDFE",
                          "CD_ST_LOTE_MDFE", "DH_PROCESSA_MDFE", "NO_PROTOCOLO_MDFE", "CD_ST_MDFE", "CD_ST_ENC_MDFE",
                          "NO_PROTOCOLO_ENC_MDFE", "DH_PROCESSA_ENC_MDFE", "CD_ST_CAN_MDFE", "NO_PROTOCOLO_CAN_MDFE",
                          "DH_PROCESSA_CAN_MDFE"}) {
        const platform::db::Field& f = r[QString::fromLatin1(c)];
        campos.insert(QString::fromLatin1(c), f.isNull()                      ? QString()
                                              : QByteArray(c).startsWith("DH_") ? f.asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                                                                : f.asString().trimmed());
    }
    campos.insert(QStringLiteral("DS_PROCESSO"), QStringLiteral("0 - emissão de MDF-e com aplicativo do contribuinte"));
    campos.insert(QStringLiteral("DS_TP_EMITENTE"), QStringLiteral("2 - Transportador de Carga Própria"));
    campos.insert(QStringLiteral("DS_MODAL"), QStringLiteral("1 - Rodoviário"));
    return campos;
}

void ExcluirNFeMDFe(Transaction& tr, int idMdf, int idDoc)
{
    platform::db::exec(tr, QStringLiteral("delete from mov_mdf_doc where id_mdf_doc = :doc and id_mdf = :id"), {{"doc", idDoc}, {"id", idMdf}});
    AtualizarTotaisMDFe(tr, idMdf);
}

void ExcluirCIOTMDFe(Transaction& tr, int idMdf, int idCiot)
{
    platform::db::exec(tr, QStringLiteral("delete from mov_mdf_ciot where id_mdf_ciot = :c and id_mdf = :id"), {{"c", idCiot}, {"id", idMdf}});
}

}  // namespace exchange
