#include "fiscal/UnValidacoesDocumento.h"

#include "fiscal/UnDescontosCabecalho.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "people/UnConsultaCNPJ.h"
#include "platform/db/Sql.h"
#include "shared/UnValidaDocumento.h"

#include <QLocale>
#include <QtDebug>
#include <stdexcept>

namespace fiscal {

namespace {

using platform::db::Params;
using platform::db::Rows;
using platform::ui::Icon;
using platform::ui::refuse;

const QString kSimDoc = QStringLiteral("S");

Params docParam(int id) { return {{QStringLiteral("id"), id}}; }

QString textoDoc(platform::db::Transaction& tr, const QString& sql, int id)
{
    return platform::db::scalarOr<QString>(tr, sql, docParam(id), QString());
}

int contaDoc(platform::db::Transaction& tr, const QString& sql, const Params& params)
{
    return platform::db::scalarOr<int>(tr, sql, params, 0);
}

QDate dataDoc(const platform::db::Field& f) { return f.isNull() ? QDate() : f.asDate(); }

}  // namespace

bool ExigeUFPlaca(platform::db::Transaction& tr, int id)
{
    Rows q = platform::db::open(
        tr, QStringLiteral("select ds_placa_veiculo, ds_uf_placa from mov_nf_comercio where id_nf_comercio = :id"), docParam(id));
    if (q.eof() || q[0].asString().trimmed().isEmpty() || !q[1].asString().trimmed().isEmpty())
        return false;
    platform::ui::messageBox(QStringLiteral("Faltou informar a UF da Placa do Veículo"), Icon::Warning);
    return true;
}

bool ValidaUFPlaca(platform::db::Transaction& tr, int id)
{
    const QString uf =
        textoDoc(tr, QStringLiteral("select ds_uf_placa from mov_nf_comercio where id_nf_comercio = :id"), id).trimmed();
    if (uf.isEmpty() || SiglaEstadoValida(uf))
        return false;
    platform::ui::messageBox(QStringLiteral("UF da Placa inválido"), Icon::Warning);
    return true;
}

bool VerificaEmpresaSimplesIPI(platform::db::Transaction& tr, int id)
{
    return contaDoc(tr,
                    QStringLiteral("select count(*) from mov_nf_comercio mc inner join cad_pessoa cp"
                                   " on (cp.id_pessoa = mc.id_empresa) where mc.id_nf_comercio = :id"
                                   " and cp.id_regime_tributario in (-158, -159) and cp.ct_tributacao_ipi = 'S'"),
                    docParam(id))
           == 0;
}

void ValidaDatas(platform::db::Transaction& tr, int id, const QDate& hoje, bool xmlImportado, DecisoesCalculo& decisoes,
                 QString& sRetorno)
{
    Rows q = platform::db::open(
        tr, QStringLiteral("select dt_emissao, dt_saida_entrada from mov_nf_comercio where id_nf_comercio = :id"), docParam(id));
    if (q.eof())
        return;
    const QDate e = dataDoc(q[0]);
    const QDate s = dataDoc(q[1]);
    // An empty date is the earliest of all.
    auto depois = [](const QDate& a, const QDate& b) { return a.isValid() && (!b.isValid() || a > b); };
    if (depois(e, hoje)) {
        sRetorno = QStringLiteral("Erro");
        refuse(QStringLiteral("Não permite data de emissão futura"), Icon::Error);
    }
    if (depois(e, s)) {
        sRetorno = QStringLiteral("Erro");
        refuse(QStringLiteral("A data da Entrada/Saída não pode ser menor que a data de emissão"), Icon::Error);
    }
    if (!e.isValid())
        return;  // no emission date: no day count to tell
    if (depois(s, e))
        decisoes.avisar(QStringLiteral("A data de Entrada/Saída é ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(e.daysTo(s))
                            + QStringLiteral(" dia(s) após a data de emissão"),
                        Icon::Warning);
    if (e < hoje && !xmlImportado)
        decisoes.avisar(QStringLiteral("A data de emissão é ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(e.daysTo(hoje))
                            + QStringLiteral(" dia(s) antes da data atual"),
                        Icon::Warning);
}

bool VerificaPessoaExterior(platform::db::Transaction& tr, int idPessoa)
{
    return contaDoc(tr,
                    QStringLiteral("select count(*) from cad_end_pessoa cep inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                   " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                   " where cep.id_pessoa = :p and cep.st_fatura = 'S' and te.id_st_estado = 3"),
                    {{QStringLiteral("p"), idPessoa}})
           > 0;
}

bool SerieNFeValida(const QString& serie)
{
    bool ok = false;
    const int n = serie.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 999;
}

int ValidaNaturezaDocumento(platform::db::Transaction& tr, int id, DecisoesCalculo& decisoes)
{
    Rows q = platform::db::open(
        tr,
        QStringLiteral("select tno.st_ativa, coalesce(tno.id_modelo_doc_fiscal, 0), coalesce(tno.id_finalidade_nfe, 0),"
                       " tno.st_comissao, tno.st_verifica_minimo, tno.st_avisar_embal_nao_devol,"
                       " coalesce(tno.id_tp_registro_sped, 0), tno.st_somar_icms, mc.ds_serie_nf,"
                       " coalesce(mc.id_vendedor, 0), coalesce(mc.id_destinatario_remetente, 0),"
                       " coalesce(mc.id_tp_mov_estoque, 0), coalesce(mc.id_nf_comercio_origem, 0), mc.dt_saida_entrada,"
                       " cp.no_cnpj_cpf, cp.nm_pessoa, cp.tp_pessoa"
                       " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " left join cad_pessoa cp on (cp.id_pessoa = mc.id_destinatario_remetente)"
                       " where mc.id_nf_comercio = :id"),
        docParam(id));
    if (q.eof())
        return 0;
    const int modelo = q[1].asInteger();
    const int registroSped = q[6].asInteger();
    const int destinatario = q[10].asInteger();
    if (q[0].asString() != kSimDoc)
        refuse(QStringLiteral("Este documento não pode ser calculado pois a Natureza de Operação está inativa."));
    if (modelo == 55) {
        if (!SerieNFeValida(q[8].asString()))
            refuse(QStringLiteral("A Série deve estar na faixa de 0 a 999. A série vem da Natureza de Operação (Comércio > "
                                  "Tabelas Auxiliares > Naturezas de Operação, aba 4. Opções para Impressão, com "
                                  "\"Usar Documento Próprio\" marcado)."));
        if (q[2].asInteger() == 0)
            refuse(QStringLiteral("Informe a finalidade de emissão da NFe na natureza de operação."), Icon::Error);
    }
    if (q[3].asString() == kSimDoc && q[9].asInteger() == 0)
        refuse(QStringLiteral("Esta Natureza de Operação irá gerar comissão de venda. Informe o vendedor e os demais"
                              " comissionados, se houverem."),
               Icon::Error);
    if (!VerificaPessoaExterior(tr, destinatario) && q[14].asString().trimmed().isEmpty() && modelo > 0)
        refuse(QStringLiteral("Informe o CNPJ/CPF do Remetente/Destinatário"));
    if (q[15].asString().length() < 2)
        refuse(QStringLiteral("Informe o Nome do Remetente/Destinatário"));
    if (modelo == 7 || modelo == 8) {
        const int mov = q[11].asInteger();
        if (mov == 2 || mov == 4 || mov == 6)
            refuse(QStringLiteral("Para os Serviços de Transporte prestados pela empresa utilizze a rotina de"
                                  " Conhecimento de Transporte."));
        if (q[16].asString() == QStringLiteral("F"))
            refuse(QStringLiteral("O remetente para serviços de transporte deve ser Pessoa Jurídica."));
    }
    if (q[4].asString() == kSimDoc)
        ValidaDescontoMaximoPrecoMinimo(tr, id);
    if (q[5].asString() == kSimDoc) {
        const int n = contaDoc(tr,
                               QStringLiteral("select count(*) from mov_embalagem me where me.id_vendedor = :p"
                                              " and me.dt_retorno is null"),
                               {{QStringLiteral("p"), destinatario}});
        if (n > 0)
            decisoes.avisar(QStringLiteral("Existem ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n)
                                + QStringLiteral(" embalagens não devolvidas deste cliente. Para maiores detalhes consulte"
                                                 " o Relatório de Embalagens Não Devolvidas do módulo Armazenagem."),
                            Icon::Warning);
    }
    if (registroSped == -352 && q[12].asInteger() != 0) {
        Rows o = platform::db::open(tr,
                                    QStringLiteral("select coalesce(tno.id_tp_registro_sped, 0), mc.dt_saida_entrada"
                                                   " from mov_nf_comercio mc left join tab_nat_operacao tno"
                                                   " on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                                   " where mc.id_nf_comercio = :id"),
                                    docParam(q[12].asInteger()));
        if (o.eof() || o[0].asInteger() != -351)
            refuse(QStringLiteral("O documento para o registro dos Insumos Consumidos ( K235 do Sped Fiscal ) deve ser"
                                  " gerado a partir do documento para o registro dos Itens Produzidos ( K230 do Sped"
                                  " Fiscal ), e este documento não foi gerado desta forma."));
        if (dataDoc(o[1]) != dataDoc(q[13]))
            refuse(QStringLiteral("O documento para o registro dos Insumos Consumidos ( K235 do Sped Fiscal ) deve ter a"
                                  " mesma Data de Saída do documento de origem para o registro dos Itens Produzidos ("
                                  " K230 do Sped Fiscal )."));
    }
    if (q[7].asString() == kSimDoc
        && contaDoc(tr,
                    QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = :id and id_produto = -99"),
                    docParam(id))
               > 0
        && !decisoes.perguntar(QStringLiteral("Existem alguns produto não identificados (Código Interno -99) neste documento"
                                              " e isso poderá afetar o estoque e os tributos deste item. Continuar mesmo"
                                              " assim?"),
                               Icon::Question))
        throw platform::SilentAbort();
    return registroSped;
}

QString SqlModeloImpressaoNFe(const QString& colunaModelo)
{
    return QStringLiteral("(%1 = 50 or exists(select 1 from fix_modelo_doc fmd_nfe where fmd_nfe.id_modelo_doc = %1"
                          " and fmd_nfe.cd_modelo_doc = 'NFE55'))")
        .arg(colunaModelo);
}

void ValidaNFeDataRetroativa(platform::db::Transaction& tr, int id, const QDate& hoje)
{
    Rows q = platform::db::open(
        tr,
        QStringLiteral("select mc.dt_emissao, mc.dt_saida_entrada from mov_nf_comercio mc"
                       " inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " inner join tab_parametro tp on (tp.id_parametro = 1)"
                       " where mc.id_nf_comercio = :id and ")
            + SqlModeloImpressaoNFe(QStringLiteral("tno.id_modelo_doc"))
            + QStringLiteral(" and coalesce(trim(nfe.no_protocolo_nfe), '') = ''"
                             " and tp.st_permitir_nf_data_retroativa = 'N'"),
        docParam(id));
    if (q.eof())
        return;
    const QDate e = dataDoc(q[0]);
    const QDate s = dataDoc(q[1]);
    if ((e.isValid() && e < hoje) || (s.isValid() && s < hoje))
        refuse(QStringLiteral("Não permite a emissão de NF-e com data retroativa"), Icon::Error);
}

void ExigeDetalhesArmazenagem(platform::db::Transaction& tr, int id)
{
    if (contaDoc(tr,
                 QStringLiteral("select count(*) from mov_armazena_pro map"
                                " inner join mov_armazena ma on (ma.id_armazena = map.id_armazena)"
                                " where ma.id_nf_comercio = :id and ma.tp_nf_comercio = 1"),
                 docParam(id))
        == 0)
        refuse(QStringLiteral("Este documento não será impresso pois não existem os detalhes de armazenagem necessários de"
                              " cada produto."),
               Icon::Error);
}

void ValidaImpressaoDocumento(platform::db::Transaction& tr, int id, const QString& modeloAuxiliar, const QDate& hoje)
{
    QString modelo = modeloAuxiliar.trimmed();
    if (modelo.isEmpty())
        modelo = platform::db::scalarOr<QString>(tr,
                                                 QStringLiteral("select fmd.cd_modelo_doc from mov_nf_comercio mc"
                                                                " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                                                " inner join fix_modelo_doc fmd on (fmd.id_modelo_doc = tno.id_modelo_doc)"
                                                                " where mc.id_nf_comercio = :id"),
                                                 docParam(id), QString())
                     .trimmed();
    if (modelo == QLatin1String("RM6"))
        ExigeDetalhesArmazenagem(tr, id);
    ValidaNFeDataRetroativa(tr, id, hoje);
}

void VerificaNFeProtocolada(platform::db::Transaction& tr, int id)
{
    if (contaDoc(tr,
                 QStringLiteral("select count(*) from mov_nf_comercio mc"
                                " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                " inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                                " where mc.id_nf_comercio = :id and tno.id_modelo_doc_fiscal = 55 and tno.st_imprime_nota = 'S'"
                                " and coalesce(trim(nfe.cd_chave_acesso_nfe), '') <> ''"
                                " and coalesce(trim(nfe.no_protocolo_nfe), '') <> ''"),
                 docParam(id))
        > 0)
        refuse(QStringLiteral("Esta NF-e já foi protocolada na Receita Estadual / Federal e não pode mais ser alterada."));
}

void ValidaNFeComplementar(platform::db::Transaction& tr, int id)
{
    // Fixed table names, each with its refusal.
    const std::pair<const char*, const char*> linhas[] = {
        {"mov_nf_comercio_servico", "A NF-e Complementar não aceita serviços. Exclua os serviços desta NF."},
        {"mov_nf_comercio_serie",
         "A NF-e Complementar não aceita equipamentos. Exclua os equipamentos da aba 6 Detalhes Técnicos desta NF."},
        {"mov_nf_comercio_despesa", "A NF-e Complementar não aceita despesas. Exclua as despesas desta NF."},
    };
    for (const auto& [tabela, mensagem] : linhas)
        if (contaDoc(tr,
                     QStringLiteral("select count(*) from %1 where id_nf_comercio = :id").arg(QLatin1String(tabela)),
                     docParam(id))
            > 0)
            refuse(QString::fromUtf8(mensagem));
}

void AtualizaCadastroReceita(platform::db::Transaction& tr, int id, int idUsuario)
{
    Rows q = platform::db::open(tr,
                                QStringLiteral("select tno.st_atualizar_cadastro_pj_rfb, coalesce(mc.id_destinatario_remetente, 0)"
                                               " from mov_nf_comercio mc inner join tab_nat_operacao tno"
                                               " on (tno.id_nat_operacao = mc.id_nat_operacao) where mc.id_nf_comercio = :id"),
                                docParam(id));
    if (q.eof() || q[0].asString() != kSimDoc || q[1].asInteger() == 0)
        return;
    const int pessoa = q[1].asInteger();
    platform::db::Database propria;
    propria.setDatabaseName(tr.database()->databaseName());
    propria.setOptions(tr.database()->options());
    platform::db::Transaction transacao(&propria, platform::db::Transaction::EndAction::Commit);
    propria.setDefaultTransaction(&transacao);
    int status = -1;
    try {
        propria.connect();
        status = ConsultarCNPJReceita(pessoa, idUsuario, propria);
        if (transacao.active())
            transacao.commit();
    } catch (const std::exception& erro) {
        qWarning() << "registry refresh of person" << pessoa << "not done:" << erro.what();
        if (transacao.active())
            transacao.rollback();
    }
    propria.disconnect();
    if (status == CNPJ_ATUALIZADO_COM_LOG)
        platform::ui::messageBox(QStringLiteral("ATENÇÃO: Houveram alterações importantes no cadastro deste cliente. Consulte o"
                                                " Log de Eventos desta pessoa para maiores detalhes."),
                                 Icon::Error);
    else if (status == CNPJ_LIMITE_CONSULTAS)
        platform::ui::messageBox(QStringLiteral("A atualização do cadastro pela Receita Federal não foi realizada pois excedeu a"
                                                " quantidade limite de consultas."),
                                 Icon::Error);
}

void ZeraIPIItens(platform::db::Transaction& tr, int id, bool soSemProduto)
{
    platform::db::exec(tr, QStringLiteral("update mov_nf_comercio_item i set i.po_aliq_ipi = 0, i.vl_ipi = 0 where i.id_nf_comercio = :id"
                                          " and (i.po_aliq_ipi is distinct from 0 or i.vl_ipi is distinct from 0)%1")
                               .arg(soSemProduto ? QStringLiteral(" and not exists (select 1 from cad_produto p"
                                                                  " where p.id_produto = i.id_produto)")
                                                 : QString()),
                       docParam(id));
}

}  // namespace fiscal
