#include "people/UnAgendaTarefas.h"

#include "people/UnRegrasTarefas.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"

#include <QFile>

using platform::db::DataSet;
using platform::db::Params;
using platform::ui::Icon;
using platform::ui::refuse;

namespace people {

namespace {

// The flag column of an action entry for each task type (1 to 4).
const char* const kColunaUsoTipoTarefa[] = {"ST_SERVICO_INTERNO", "ST_CAPTACAO_CLIENTE", "ST_POS_VENDA", "ST_COBRANCA"};

struct ColunasMovimentoTarefa {
    const char* momento;
    const char* usuario;
    const char* recusa;
    Icon icone;
};

ColunasMovimentoTarefa colunasMovimentoTarefa(MovimentoTarefa m)
{
    switch (m) {
    case MovimentoTarefa::Inicio:
        return {"DH_INICIO", "ID_USUARIO_INICIO", "Apenas o usuário que iniciou a tarefa pode cancelar o início", Icon::Error};
    case MovimentoTarefa::Conclusao:
        return {"DH_CONCLUSAO", "ID_USUARIO_CONCLUSAO", "Apenas o usuário que concluiu a tarefa pode cancelar a conclusão",
                Icon::Warning};
    case MovimentoTarefa::Cancelamento:
        break;
    }
    return {"DH_CANCELAMENTO", "ID_USUARIO_CANCELAMENTO",
            "Apenas o usuário que cancelou a tarefa pode cancelar o cancelamento", Icon::Warning};
}

void editaTarefaAgenda(DataSet& t)
{
    if (!platform::db::editando(t))
        t.edit();
}

void reabreTarefasAgenda(DataSet& t, const QString& sql, const Params& params)
{
    t.close();
    t.setSql(sql);
    platform::db::bind(t, params);
    t.open();
}

}  // namespace

LegendaPrazo LegendaPrazoExecucao(int situacao, const QDate& aviso, const QDate& hoje)
{
    LegendaPrazo l;
    if ((situacao != 1 && situacao != 2) || !aviso.isValid())
        return l;
    const qint64 dias = aviso.daysTo(hoje);
    if (dias > 0) {
        l = {true, QStringLiteral("EM ATRASO (%1 dias)").arg(platform::formatFloat(double(dias), QStringLiteral("###,##0"))),
             QStringLiteral("red")};
    } else if (dias == 0) {
        l = {true, QStringLiteral("PARA HOJE"), QStringLiteral("blue")};
    } else if (dias == -1) {
        l = {true, QStringLiteral("PARA AMANHÃ"), QStringLiteral("blue")};
    }
    return l;
}

SituacaoMostrada SituacaoTarefaMostrada(int situacao)
{
    auto& c = shared::mainConnection();
    SituacaoMostrada s;
    s.texto = platform::db::scalarOr<QString>(c.IBT_Gen, QStringLiteral("select DS_ST_TAREFA from FIX_ST_TAREFA where ID_ST_TAREFA = :id"),
                                              {{"id", situacao}}, QString());
    switch (situacao) {
    case 1: s.cor = QStringLiteral("yellow"); break;
    case 2: s.cor = QStringLiteral("green"); break;
    case 4: s.cor = QStringLiteral("red"); break;
    default: s.cor = QStringLiteral("black"); break;
    }
    return s;
}

ItensLista AcoesTipoTarefa(int nivel, int tipoTarefa)
{
    QString sql;
    if (nivel == 1)
        sql = QStringLiteral("select tat.id_acao_tarefa, tat.ds_acao_tarefa from tab_acao_tarefa tat where 0=0");
    else if (nivel == 2)
        sql = QStringLiteral("select tat.id_resultado_tarefa, tat.ds_resultado_tarefa from tab_resultado_tarefa tat where 0=0");
    else if (nivel == 3)
        sql = QStringLiteral("select tat.id_acao_tarefa_3, tat.ds_acao_tarefa_3 from tab_acao_tarefa_3 tat where 0=0");
    else
        sql = QStringLiteral("select tat.id_acao_tarefa_4, tat.ds_acao_tarefa_4 from tab_acao_tarefa_4 tat where 0=0");
    // The type picks one of four fixed columns.
    if ((nivel == 1 || nivel == 2) && tipoTarefa >= 1 && tipoTarefa <= 4)
        sql += QStringLiteral(" and tat.%1 = 'S'").arg(QLatin1String(kColunaUsoTipoTarefa[tipoTarefa - 1]));
    sql += QStringLiteral(" order by 2");
    return ItensDaConsulta(shared::mainConnection().IBT_Gen, sql);
}

bool AbreListaTarefas(DataSet& tarefas, ListaTarefas lista, int usuario, int idPessoa)
{
    switch (lista) {
    case ListaTarefas::MinhasPendentes:
        reabreTarefasAgenda(tarefas,
                            QStringLiteral("select * from tab_tarefa where id_usuario_aviso = :usuario"
                                           " and id_st_tarefa in (1,2) order by dt_aviso"),
                            {{"usuario", usuario}});
        return true;
    case ListaTarefas::MeuDepartamento:
        reabreTarefasAgenda(tarefas,
                            QStringLiteral("select tt.* from tab_tarefa tt, sis_usuario su"
                                           " where su.id_usuario = :usuario and tt.id_st_tarefa in (1,2) and ("
                                           " (tt.st_administrativo = 'S' and su.st_administrativo = 'S') or"
                                           " (tt.st_comercial = 'S' and su.st_comercial = 'S') or"
                                           " (tt.st_operacional = 'S' and su.st_operacional = 'S') or"
                                           " (tt.st_compras = 'S' and su.st_compra = 'S') or"
                                           " (tt.st_financeiro = 'S' and su.st_financeiro = 'S'))"
                                           " order by tt.dt_aviso"),
                            {{"usuario", usuario}});
        return true;
    case ListaTarefas::TodasPendentes:
        reabreTarefasAgenda(tarefas, QStringLiteral("select * from tab_tarefa where id_st_tarefa in (1,2) order by dt_aviso"), {});
        return true;
    case ListaTarefas::PendentesDaPessoa:
        break;
    }
    if (idPessoa <= 0)
        return false;
    auto& tr = *tarefas.transaction();
    if (!platform::db::exists(tr, QStringLiteral("select 1 from tab_tarefa where id_pessoa = :pessoa and id_st_tarefa in (1,2)"),
                              {{"pessoa", idPessoa}}))
        refuse(QStringLiteral("Não existe nenhuma tarefa pendente desta pessoa"), Icon::Warning);
    reabreTarefasAgenda(tarefas,
                        QStringLiteral("select * from tab_tarefa where id_pessoa = :pessoa and id_st_tarefa in (1,2) order by dt_aviso"),
                        {{"pessoa", idPessoa}});
    return true;
}

int ConcluiTodasTarefas(DataSet& tarefas, int usuario, const QDateTime& agora)
{
    tarefas.fetchAll();
    QList<std::pair<int, bool>> pendentes;  // id, cancelled
    const int colId = tarefas.fieldIndex(QStringLiteral("ID_TAREFA"));
    const int colConclusao = tarefas.fieldIndex(QStringLiteral("DH_CONCLUSAO"));
    const int colCancelamento = tarefas.fieldIndex(QStringLiteral("DH_CANCELAMENTO"));
    for (int r = 0; r < tarefas.recordCount(); ++r)
        if (tarefas.valueAt(r, colConclusao).isNull())
            pendentes << std::pair{tarefas.valueAt(r, colId).toInt(), !tarefas.valueAt(r, colCancelamento).isNull()};
    auto& tr = *tarefas.transaction();
    platform::db::UnitOfWork unidade(tr, {});
    int feitas = 0;
    for (const auto& [id, cancelada] : pendentes)
        feitas += platform::db::exec(tr,
                                     QStringLiteral("update tab_tarefa tt set tt.DH_CONCLUSAO = :agora, tt.ID_USUARIO_CONCLUSAO = :usuario,"
                                                    " tt.ID_ST_TAREFA = :situacao where tt.id_tarefa = :id and tt.DH_CONCLUSAO is null"),
                                     {{"agora", agora}, {"usuario", usuario}, {"situacao", cancelada ? 4 : 3}, {"id", id}});
    unidade.commit();
    tarefas.close();
    tarefas.open();
    return feitas;
}

void MarcaMovimentoTarefa(DataSet& tarefa, MovimentoTarefa movimento, int usuario, const QDateTime& agora)
{
    const auto c = colunasMovimentoTarefa(movimento);
    editaTarefaAgenda(tarefa);
    poe(tarefa, c.momento, agora);
    poe(tarefa, c.usuario, usuario);
}

void DesfazMovimentoTarefa(DataSet& tarefa, MovimentoTarefa movimento, int usuario)
{
    const auto c = colunasMovimentoTarefa(movimento);
    if (inteiro(tarefa, c.usuario) != usuario)
        refuse(QString::fromUtf8(c.recusa), c.icone);
    editaTarefaAgenda(tarefa);
    poe(tarefa, c.momento, QVariant());
    poe(tarefa, c.usuario, QVariant());
}

QString RetornaTelefonesPessoa(int idPessoa)
{
    QStringList fones;
    for (auto r = platform::db::stream(shared::mainConnection().IBT_Gen,
                                       QStringLiteral("select no_fone from cad_contato_pessoa where id_pessoa = :pessoa"
                                                      " and (st_fone_principal = 'S' or st_contato_comercial = 'S'"
                                                      " or st_contato_cobranca = 'S') and coalesce(no_fone, '') <> ''"
                                                      " order by id_contato_pessoa"),
                                       {{"pessoa", idPessoa}});
         r; r.next())
        fones << r["NO_FONE"].asString().trimmed();
    return fones.join(QStringLiteral("; "));
}

QString RetornaEnderecoEntregaPessoa(int idPessoa)
{
    auto r = platform::db::firstRow(shared::mainConnection().IBT_Gen,
                                    QStringLiteral("select first 1 ep.nm_logradouro, ep.ds_numero, ep.ds_complemento, ep.nm_bairro,"
                                                   " ci.nm_cidade, ci.sg_estado from cad_end_pessoa ep"
                                                   " left join tab_cidade ci on ci.id_cidade = ep.id_cidade"
                                                   " where ep.id_pessoa = :pessoa and ep.st_entrega = 'S' order by ep.id_end_pessoa"),
                                    {{"pessoa", idPessoa}});
    if (!r)
        return QString();
    QString e = r["NM_LOGRADOURO"].asString().trimmed() + QStringLiteral(", ") + r["DS_NUMERO"].asString().trimmed();
    const QString complemento = r["DS_COMPLEMENTO"].asString().trimmed();
    if (!complemento.isEmpty())
        e += QStringLiteral(" - ") + complemento;
    e += QStringLiteral(" - ") + r["NM_BAIRRO"].asString().trimmed() + QStringLiteral(" - ") + r["NM_CIDADE"].asString().trimmed() +
         QStringLiteral(" - ") + r["SG_ESTADO"].asString().trimmed();
    return e;
}

void GeraPlanilhaContatos(DataSet& tarefas, const QString& caminho)
{
    tarefas.fetchAll();
    if (tarefas.recordCount() == 0)
        refuse(QStringLiteral("Nenhum registro encontrado!"), Icon::Error);
    auto& tr = shared::mainConnection().IBT_Gen;
    auto nome = [&tr](const char* sql, const QVariant& id) {
        if (id.isNull())
            return QString();
        return platform::db::scalarOr<QString>(tr, QString::fromLatin1(sql), {{"id", id}}, QString());
    };
    platform::workbook::Writer w(caminho);
    auto& s = w.addSheet(QStringLiteral("Tarefas para Contato"));
    const char* const titulos[] = {"Tipo de Tarefa", "Situação",        "Data da Criação", "Data do Aviso", "Prioridade",
                                   "Ação Necessária", "Resultado Obtido", "Assunto",         "Ref. à Pessoa", "Telefones",
                                   "Endereço",        "CNPJ/CPF",         "Detalhes"};
    platform::workbook::CellFormat titulo;
    titulo.bold = true;
    titulo.fontName = QStringLiteral("Calibri");
    for (int i = 0; i < int(std::size(titulos)); ++i)
        s.writeText(0, i, QString::fromUtf8(titulos[i]), titulo);
    platform::workbook::CellFormat dataHora{QStringLiteral("dd/mm/yyyy hh:mm:ss")};
    platform::workbook::CellFormat data{QStringLiteral("dd/mm/yyyy")};
    auto valor = [&tarefas](int r, const char* campo) { return tarefas.valueAt(r, tarefas.fieldIndex(QLatin1String(campo))); };
    for (int r = 0; r < tarefas.recordCount(); ++r) {
        const int linha = r + 1;
        const QVariant pessoa = valor(r, "ID_PESSOA");
        s.writeText(linha, 0, nome("select ds_tp_tarefa from fix_tp_tarefa where id_tp_tarefa = :id", valor(r, "ID_TP_TAREFA")));
        s.writeText(linha, 1, nome("select ds_st_tarefa from fix_st_tarefa where id_st_tarefa = :id", valor(r, "ID_ST_TAREFA")));
        if (!valor(r, "DH_CRIACAO").isNull())
            s.writeDate(linha, 2, valor(r, "DH_CRIACAO").toDateTime(), dataHora);
        if (!valor(r, "DT_AVISO").isNull())
            s.writeDate(linha, 3, valor(r, "DT_AVISO").toDate(), data);
        s.writeText(linha, 4, nome("select ds_prioridade_tarefa from fix_prioridade_tarefa where id_prioridade_tarefa = :id",
                                   valor(r, "ID_PRIORIDADE_TAREFA")));
        s.writeText(linha, 5, nome("select ds_acao_tarefa from tab_acao_tarefa where id_acao_tarefa = :id", valor(r, "ID_ACAO_TAREFA")));
        s.writeText(linha, 6, nome("select ds_resultado_tarefa from tab_resultado_tarefa where id_resultado_tarefa = :id",
                                   valor(r, "ID_RESULTADO_TAREFA")));
        s.writeText(linha, 7, valor(r, "DS_TAREFA").toString());
        s.writeText(linha, 8, nome("select nm_pessoa from cad_pessoa where id_pessoa = :id", pessoa));
        if (!pessoa.isNull()) {
            s.writeText(linha, 9, RetornaTelefonesPessoa(pessoa.toInt()));
            s.writeText(linha, 10, RetornaEnderecoEntregaPessoa(pessoa.toInt()));
            s.writeText(linha, 11, FormataCNPJCPF(nome("select no_cnpj_cpf from cad_pessoa where id_pessoa = :id", pessoa)));
        }
        s.writeText(linha, 12, valor(r, "TX_DETALHE").toString());
    }
    s.fitColumns();
    w.close();
}

namespace {

void alteraColunaPessoaTarefa(const char* sql, int idPessoa, int valor)
{
    auto& tr = shared::mainConnection().IBT_Gen;
    platform::db::UnitOfWork unidade(tr, {});
    platform::db::exec(tr, QString::fromLatin1(sql), {{"valor", valor}, {"pessoa", idPessoa}});
    unidade.commit();
}

}  // namespace

void AlteraPotencialPessoa(int idPessoa, int idPotencial, const QString& rotulo)
{
    if (idPotencial <= 0)
        refuse(QStringLiteral("Informe o ") + rotulo, Icon::Error);
    alteraColunaPessoaTarefa("update cad_pessoa pe set pe.id_potencial = :valor where pe.id_pessoa = :pessoa", idPessoa, idPotencial);
}

void AlteraSituacaoPessoa(int idPessoa, int idSituacao, const QString& rotulo)
{
    if (idSituacao <= 0)
        refuse(QStringLiteral("Informe a ") + rotulo, Icon::Error);
    alteraColunaPessoaTarefa("update cad_pessoa pe set pe.id_st_pessoa = :valor where pe.id_pessoa = :pessoa", idPessoa, idSituacao);
}

ItensLista ListaPotenciais()
{
    return ItensDaConsulta(shared::mainConnection().IBT_Gen,
                           QStringLiteral("select id_potencial, ds_potencial from fix_potencial order by ds_potencial"));
}

ItensLista ListaSituacoesPessoa()
{
    return ItensDaConsulta(shared::mainConnection().IBT_Gen,
                           QStringLiteral("select id_st_pessoa, ds_st_pessoa from tab_st_pessoa order by ds_st_pessoa"));
}

QString NomePotencial(int idPotencial)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBT_Gen,
                                           QStringLiteral("select ds_potencial from fix_potencial where id_potencial = :id"),
                                           {{"id", idPotencial}}, QString());
}

QString NomeSituacaoPessoa(int idSituacao)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBT_Gen,
                                           QStringLiteral("select ds_st_pessoa from tab_st_pessoa where id_st_pessoa = :id"),
                                           {{"id", idSituacao}}, QString());
}

ItensLista ListaTiposTarefa()
{
    return ItensDaConsulta(shared::mainConnection().IBT_Gen,
                           QStringLiteral("select id_tp_tarefa, ds_tp_tarefa from fix_tp_tarefa order by id_tp_tarefa"));
}

ItensLista ListaPrioridadesTarefa()
{
    return ItensDaConsulta(shared::mainConnection().IBT_Gen,
                           QStringLiteral("select id_prioridade_tarefa, ds_prioridade_tarefa from fix_prioridade_tarefa"
                                          " order by id_prioridade_tarefa"));
}

QString NomeUsuarioTarefa(int idUsuario)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBT_Gen,
                                           QStringLiteral("select nm_acesso from sis_usuario where id_usuario = :id"),
                                           {{"id", idUsuario}}, QString());
}

OperacaoTarefa RetornaOperacaoTarefa(int idNfComercio)
{
    OperacaoTarefa o;
    if (idNfComercio <= 0)
        return o;
    auto r = platform::db::firstRow(shared::mainConnection().IBT_Gen,
                                    QStringLiteral("select n.nm_natureza_interno, nf.ds_serie_nf, nf.nr_nota_fiscal, nf.dt_emissao"
                                                   " from mov_nf_comercio nf join tab_nat_operacao n on n.id_nat_operacao = nf.id_nat_operacao"
                                                   " where nf.id_nf_comercio = :id"),
                                    {{"id", idNfComercio}});
    if (!r)
        return o;
    o.natureza = r["NM_NATUREZA_INTERNO"].asString();
    o.documento = QStringLiteral("Documento: ") + r["DS_SERIE_NF"].asString() + QLatin1Char(' ') + r["NR_NOTA_FISCAL"].asString();
    o.emissao = QStringLiteral("Emissão: ") + r["DT_EMISSAO"].asDate().toString(QStringLiteral("dd/MM/yyyy"));
    return o;
}

}  // namespace people
