#include "banking/UnConciliacaoBancaria.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"

using platform::Decimal;
using platform::db::FieldType;
using platform::db::MemoryTable;
using platform::db::Rows;
using platform::db::Transaction;

namespace banking {

namespace {

const QString kConcCredito = QStringLiteral("Crédito");
const QString kConcDebito = QStringLiteral("Débito");
const QString kConcArquivoInvalido = QStringLiteral("Este arquivo não está no padrão aceito para importação via OFX.");
// A FITID longer than the movement's column cannot be kept exactly.
constexpr int kConcTamanhoIdOfx = 255;

int concCol(const MemoryTable& t, const char* nome) { return t.fieldIndex(QLatin1String(nome)); }

}  // namespace

bool BancoHomologadoConciliacao(const QString& cdBanco)
{
    static const QStringList bancos{QStringLiteral("001"), QStringLiteral("104"), QStringLiteral("341"), QStringLiteral("237"),
                                    QStringLiteral("399")};
    return bancos.contains(cdBanco.trimmed());
}

finance::ItensEscolha ContasConciliacao(Transaction& tr)
{
    finance::ItensEscolha contas;
    for (Rows r = platform::db::stream(tr, QStringLiteral(
                                               "select id_conta, nm_conta from cad_conta where cd_banco is not null and"
                                               " cd_agencia is not null and cd_conta is not null and trim(cd_banco) <> '' and"
                                               " trim(cd_agencia) <> '' and trim(cd_conta) <> '' order by nm_conta"));
         !r.eof(); r.next())
        contas.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    return contas;
}

std::optional<ContaConciliacao> LeContaConciliacao(Transaction& tr, int idConta)
{
    Rows r = platform::db::open(tr, QStringLiteral("select nm_conta, cd_banco, cd_agencia, cd_conta from cad_conta where id_conta = :c"),
                                {{QStringLiteral("c"), idConta}});
    if (r.eof())
        return std::nullopt;
    ContaConciliacao c;
    c.idConta = idConta;
    c.nome = r[0].asString().trimmed();
    c.banco = r[1].asString().trimmed();
    c.agencia = r[2].asString().trimmed();
    c.conta = r[3].asString().trimmed();
    return c;
}

PartesContaOFX CortaContaOFX(int banco, const QString& acctId)
{
    const QString a = acctId;
    const qsizetype l = a.size();
    auto trecho = [&a](qsizetype de, qsizetype qtde) { return qtde > 0 && de <= a.size() ? a.mid(de - 1, qtde) : QString(); };
    switch (banco) {
    case 1:
        return {QString(), trecho(1, 5)};
    case 104:
        return {QString(), trecho(5, l - 5)};
    case 237:
        return {QString(), a};
    case 341:
        return {trecho(1, 4), trecho(5, l - 5)};
    case 399:
        return {trecho(1, 4), trecho(6, l - 7)};
    default:
        return {};
    }
}

void ValidaArquivoConciliacao(const LeitorOFX& leitor, const ContaConciliacao& conta)
{
    if (leitor.BankID == 0 || leitor.AccountID.trimmed().isEmpty())
        platform::ui::refuse(kConcArquivoInvalido);
    for (const ItemOFX& i : leitor.itens())
        if (i.ID.size() > kConcTamanhoIdOfx)
            platform::ui::refuse(QStringLiteral("A transação da linha %1 do arquivo OFX tem o identificador (FITID) com mais de"
                                                " %2 caracteres.")
                                     .arg(i.linha)
                                     .arg(kConcTamanhoIdOfx));
    const PartesContaOFX p = CortaContaOFX(leitor.BankID, leitor.AccountID);
    const bool agenciaConfere = (leitor.BankID != 341 && leitor.BankID != 399) || p.agencia == conta.agencia;
    if (leitor.BankID != conta.banco.toInt() || !agenciaConfere || p.conta != conta.conta)
        platform::ui::refuse(QStringLiteral("A Conta Corrente informada não corresponde aos dados do arquivo OFX: Banco %1,"
                                            " Agência %2, Conta  %3.")
                                 .arg(leitor.BankID)
                                 .arg(p.agencia, p.conta));
}

void PreparaLinhasConciliacao(MemoryTable& t)
{
    t.setFields({{QStringLiteral("DATA"), FieldType::Date, 0},
                 {QStringLiteral("HISTORICO"), FieldType::VarChar, 50},
                 {QStringLiteral("TIPO"), FieldType::VarChar, 10},
                 {QStringLiteral("VALOR"), FieldType::Numeric, 0},
                 {QStringLiteral("SITUACAO"), FieldType::VarChar, 10},
                 {QStringLiteral("ID_OFX"), FieldType::VarChar, kConcTamanhoIdOfx},
                 {QStringLiteral("VALOR_REAL"), FieldType::Numeric, 0},
                 {QStringLiteral("TYPE"), FieldType::VarChar, 20}});
}

ContagemConciliacao CarregaLinhasConciliacao(Transaction& tr, int idConta, const LeitorOFX& leitor, MemoryTable& t)
{
    PreparaLinhasConciliacao(t);
    platform::db::Query conta(tr.database(), &tr);
    conta.setSql(QStringLiteral("select count(*) from mov_conta where id_ofx = :f and id_conta = :c"));
    std::vector<std::vector<QVariant>> linhas;
    ContagemConciliacao n;
    for (const ItemOFX& i : leitor.itens()) {
        platform::db::bind(conta, {{QStringLiteral("f"), i.ID}, {QStringLiteral("c"), idConta}});
        conta.open();
        const bool achou = conta.field(0).asInteger() > 0;
        conta.close();
        (achou ? n.encontrados : n.pendentes) += 1;
        const bool credito = !i.Value.isNegative();
        linhas.push_back({i.MovDate, i.Desc.left(50), credito ? kConcCredito : kConcDebito, QVariant::fromValue(i.Value.abs()),
                          achou ? kSituacaoEncontrado : kSituacaoPendente, i.ID, QVariant::fromValue(i.Value), i.MovType});
    }
    t.load(std::move(linhas));
    return n;
}

int DirecaoLinha(const QString& tipo) { return tipo == kConcCredito ? 2 : 1; }

QString NotaConciliacao(const QString& type, const QString& historico, const QString& idOfx)
{
    return QStringLiteral("\r#Tipo:") + type + QStringLiteral(" - Memo:") + historico + QStringLiteral(" - IDFOX:") + idOfx
           + QLatin1Char('#');
}

QString RemoveNotaConciliacao(const QString& observacao)
{
    // The note is the last "\r#Tipo:...#" of the text; whatever the user
    // wrote, "#" included, stays.
    if (!observacao.endsWith(QLatin1Char('#')))
        return observacao;
    const qsizetype inicio = observacao.lastIndexOf(QLatin1String("\r#Tipo:"));
    return inicio < 0 ? observacao : observacao.left(inicio);
}

bool ConciliaMovimento(Transaction& tr, int idMovConta, const LinhaConciliacao& linha)
{
    Rows r = platform::db::open(tr, QStringLiteral("select tx_observacao from mov_conta where id_mov_conta = :m and id_ofx is null"),
                                {{QStringLiteral("m"), idMovConta}});
    if (r.eof())
        return false;
    const QString obs = r[0].asString() + NotaConciliacao(linha.type, linha.historico, linha.idOfx);
    return platform::db::exec(tr, QStringLiteral("update mov_conta set dt_extrato = :data, id_ofx = :idofx, tx_observacao = :obs"
                                                 " where id_mov_conta = :m and id_ofx is null"),
                              {{QStringLiteral("data"), linha.data},
                               {QStringLiteral("idofx"), linha.idOfx},
                               {QStringLiteral("obs"), obs},
                               {QStringLiteral("m"), idMovConta}})
           == 1;
}

LinhaConciliacao LinhaAtual(const MemoryTable& t)
{
    return {t.value(QStringLiteral("DATA")).toDate(), t.value(QStringLiteral("ID_OFX")).toString(),
            t.value(QStringLiteral("TYPE")).toString(), t.value(QStringLiteral("HISTORICO")).toString()};
}

std::vector<int> CandidatosConciliacao(Transaction& tr, int idConta, const QDate& dia, const Decimal& valor, int direcao)
{
    // Two indexed reads (by movement date and by statement date) in place
    // of one "or" that would walk the account's history.
    std::vector<int> ids;
    for (Rows r = platform::db::stream(
             tr,
             QStringLiteral("select id_mov_conta from mov_conta where id_conta = :c and dt_movimento = :d and vl_movimento = :v"
                            " and id_tp_mov_conta = :t and id_ofx is null"
                            " union select id_mov_conta from mov_conta where id_conta = :c2 and dt_extrato = :d2"
                            " and vl_movimento = :v2 and id_tp_mov_conta = :t2 and id_ofx is null"),
             {{QStringLiteral("c"), idConta},
              {QStringLiteral("d"), dia},
              {QStringLiteral("v"), platform::db::dec(valor)},
              {QStringLiteral("t"), direcao},
              {QStringLiteral("c2"), idConta},
              {QStringLiteral("d2"), dia},
              {QStringLiteral("v2"), platform::db::dec(valor)},
              {QStringLiteral("t2"), direcao}});
         !r.eof(); r.next())
        ids.push_back(r[0].asInteger());
    return ids;
}

std::vector<TituloSemMovimento> TitulosSemMovimentoConciliacao(Transaction& tr, int idConta, const QDate& de, const QDate& ate,
                                                               const Decimal& valor, int direcao)
{
    // A payment type (1, 3, 5, 7) is a debit, a receipt type a credit. Two
    // indexed reads (by settlement and by statement date) read the days of
    // the range only.
    const QString resto = QStringLiteral(
        " and mf.id_conta = :c and mf.vl_baixa = :v and mod(mf.id_tp_mov_financ, 2) = :impar"
        " and (mf.id_mov_conta is null or mf.id_mov_conta = 0"
        "      or not exists (select 1 from mov_conta mc where mc.id_mov_conta = mf.id_mov_conta))");
    const QString colunas = QStringLiteral(
        "select mf.id_financeiro, mf.dt_baixa, mf.no_documento, p.nm_pessoa from mov_financeiro mf"
        " left join cad_pessoa p on p.id_pessoa = mf.id_pessoa where ");
    std::vector<TituloSemMovimento> v;
    for (Rows r = platform::db::stream(tr,
                                       colunas + QStringLiteral("mf.dt_baixa between :de and :ate") + resto
                                           + QStringLiteral(" union ") + colunas
                                           + QStringLiteral("mf.dt_extrato between :de and :ate") + resto
                                           + QStringLiteral(" order by 2, 1"),
                                       {{QStringLiteral("c"), idConta},
                                        {QStringLiteral("de"), de},
                                        {QStringLiteral("ate"), ate},
                                        {QStringLiteral("v"), platform::db::dec(valor)},
                                        {QStringLiteral("impar"), direcao == 1 ? 1 : 0}});
         !r.eof(); r.next())
        v.push_back({r[0].asInteger(), r[1].isNull() ? QDate() : r[1].asDate(), r[2].isNull() ? QString() : r[2].asString().trimmed(),
                     r[3].isNull() ? QString() : r[3].asString().trimmed()});
    return v;
}

QString DescreveTitulosSemMovimento(const std::vector<TituloSemMovimento>& titulos)
{
    QStringList partes;
    for (const TituloSemMovimento& t : titulos)
        partes << QStringLiteral("documento %1%2, baixado em %3")
                      .arg(t.documento.isEmpty() ? QStringLiteral("(sem número)") : t.documento,
                           t.pessoa.isEmpty() ? QString() : QStringLiteral(" de ") + t.pessoa,
                           t.baixa.toString(QStringLiteral("dd/MM/yyyy")));
    return partes.join(QStringLiteral("; "));
}

int ConciliacaoAutomatica(Transaction& tr, int idConta, MemoryTable& t, std::vector<PendenciaConciliacao>* pendencias)
{
    t.clearFilter();
    const int s = concCol(t, "SITUACAO");
    int feitas = 0;
    for (int i = 0; i < t.recordCount(); ++i) {
        if (t.valueAt(i, s).toString() != kSituacaoPendente)
            continue;
        t.moveTo(i);
        const QDate dia = t.value(QStringLiteral("DATA")).toDate();
        const Decimal valor = t.value(QStringLiteral("VALOR")).value<Decimal>();
        const int direcao = DirecaoLinha(t.value(QStringLiteral("TIPO")).toString());
        const std::vector<int> c = CandidatosConciliacao(tr, idConta, dia, valor, direcao);
        if (c.size() == 1 && ConciliaMovimento(tr, c.front(), LinhaAtual(t))) {
            t.setValueAt(i, s, kSituacaoEncontrado);
            ++feitas;
            continue;
        }
        if (!pendencias)
            continue;
        PendenciaConciliacao p;
        p.data = dia;
        p.valor = valor;
        p.tipo = t.value(QStringLiteral("TIPO")).toString();
        p.historico = t.value(QStringLiteral("HISTORICO")).toString().trimmed();
        if (c.size() > 1)
            p.motivo = PendenciaConciliacao::VariosMovimentos;
        else if (const auto titulos = TitulosSemMovimentoConciliacao(tr, idConta, dia, dia, valor, direcao); !titulos.empty()) {
            p.motivo = PendenciaConciliacao::TituloSemMovimento;
            p.titulos = DescreveTitulosSemMovimento(titulos);
        }
        pendencias->push_back(p);
    }
    return feitas;
}

QString MensagemConciliacaoAutomatica(int feitas, const std::vector<PendenciaConciliacao>& pendencias)
{
    if (pendencias.empty())
        return QStringLiteral("Processamento Concluído com Sucesso");
    QStringList linhas;
    linhas << QStringLiteral("Conciliação automática concluída: %1 lançamento(s) conciliado(s), %2 ficaram pendentes:")
                  .arg(feitas)
                  .arg(pendencias.size());
    // The first lines named; the rest counted.
    constexpr int kMostradas = 10;
    for (int i = 0; i < int(pendencias.size()) && i < kMostradas; ++i) {
        const PendenciaConciliacao& p = pendencias[size_t(i)];
        QString porque;
        switch (p.motivo) {
        case PendenciaConciliacao::SemMovimento:
            porque = QStringLiteral("nenhum movimento desta conta do mesmo dia (data do movimento ou do extrato), valor e tipo");
            break;
        case PendenciaConciliacao::VariosMovimentos:
            porque = QStringLiteral("mais de um movimento desta conta do mesmo dia, valor e tipo; escolha-o na Conciliação Manual");
            break;
        case PendenciaConciliacao::TituloSemMovimento:
            porque = QStringLiteral("o título baixado nesta conta (%1) ainda não tem movimento de conta corrente; crie-o em "
                                    "Movimentos Financeiros, aba \"5. Baixa\", botão \"Criar um Movimento de Conta Corrente\", "
                                    "e concilie de novo")
                         .arg(p.titulos);
            break;
        }
        linhas << QStringLiteral("- %1 %2 %3 \"%4\": %5.")
                      .arg(p.data.toString(QStringLiteral("dd/MM/yyyy")), p.tipo, p.valor.toBrazilian(2), p.historico, porque);
    }
    if (int(pendencias.size()) > kMostradas)
        linhas << QStringLiteral("... e mais %1 lançamento(s) pendente(s).").arg(int(pendencias.size()) - kMostradas);
    return linhas.join(QLatin1Char('\n'));
}

void DesfazConciliacao(Transaction& tr, int idConta, const QString& idOfx)
{
    platform::db::exec(tr, QStringLiteral("delete from mov_conta where id_conta = :c and id_ofx = :f and st_ofx = 'I'"),
                       {{QStringLiteral("c"), idConta}, {QStringLiteral("f"), idOfx}});
    std::vector<std::pair<int, QString>> movimentos;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_mov_conta, tx_observacao from mov_conta where id_conta = :c"
                                                          " and id_ofx = :f"),
                                       {{QStringLiteral("c"), idConta}, {QStringLiteral("f"), idOfx}});
         !r.eof(); r.next())
        movimentos.emplace_back(r[0].asInteger(), r[1].asString());
    for (const auto& [id, obs] : movimentos)
        platform::db::exec(tr, QStringLiteral("update mov_conta set id_ofx = null, tx_observacao = :obs where id_mov_conta = :m"),
                           {{QStringLiteral("obs"), RemoveNotaConciliacao(obs)}, {QStringLiteral("m"), id}});
}

std::vector<int> MovimentosConciliados(Transaction& tr, int idConta, const QString& idOfx)
{
    std::vector<int> ids;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_mov_conta from mov_conta where id_conta = :c and id_ofx = :f"
                                                          " order by id_mov_conta"),
                                       {{QStringLiteral("c"), idConta}, {QStringLiteral("f"), idOfx}});
         !r.eof(); r.next())
        ids.push_back(r[0].asInteger());
    return ids;
}

finance::ItensEscolha MotivosContaDirecao(Transaction& tr, int direcao)
{
    finance::ItensEscolha m;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_motivo_conta, ds_motivo_conta from tab_motivo_conta"
                                                          " where id_tp_mov_conta = :t order by ds_motivo_conta"),
                                       {{QStringLiteral("t"), direcao}});
         !r.eof(); r.next())
        m.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    return m;
}

std::vector<MovimentoPesquisado> PesquisaMovimentosConciliacao(Transaction& tr, int idConta, const QDate& de, const QDate& ate,
                                                               const Decimal& valor, int direcao, int idMotivo)
{
    platform::db::Params p{{QStringLiteral("c"), idConta},     {QStringLiteral("de"), de},
                           {QStringLiteral("ate"), ate},       {QStringLiteral("v"), platform::db::dec(valor)},
                           {QStringLiteral("t"), direcao}};
    QString sql = QStringLiteral("select m.id_mov_conta, m.dt_movimento, m.ds_historico, t.ds_motivo_conta from mov_conta m"
                                 " left join tab_motivo_conta t on (t.id_motivo_conta = m.id_motivo_conta)"
                                 " where m.id_conta = :c and m.dt_movimento between :de and :ate and m.vl_movimento = :v"
                                 " and m.id_tp_mov_conta = :t and m.id_ofx is null");
    if (idMotivo > 0) {
        sql += QStringLiteral(" and m.id_motivo_conta = :mo");
        p.emplace_back(QStringLiteral("mo"), idMotivo);
    }
    sql += QStringLiteral(" order by m.dt_movimento, m.id_mov_conta");
    std::vector<MovimentoPesquisado> v;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next())
        v.push_back({r[0].asInteger(), r[1].asDate(), r[2].asString().trimmed(), r[3].asString().trimmed()});
    return v;
}

std::optional<Decimal> LeValorTela(const QString& texto) { return Decimal::parseBrazilian(texto.trimmed()); }

MovimentoCC NovoMovimentoDaLinha(int idConta, int direcao, const Decimal& valor, const LinhaConciliacao& linha)
{
    MovimentoCC m;
    m.idConta = idConta;
    m.data = m.extrato = linha.data;
    m.direcao = direcao;
    m.valor = valor;
    m.historico = (linha.type + QStringLiteral(" - ") + linha.historico).left(50);
    m.observacao = NotaConciliacao(linha.type, linha.historico, linha.idOfx).mid(1);
    m.idOfx = linha.idOfx;
    m.doExtrato = true;
    return m;
}

std::optional<MovimentoCC> LeMovimentoCC(Transaction& tr, int idMovConta)
{
    Rows r = platform::db::open(tr, QStringLiteral("select id_conta, dt_movimento, dt_extrato, id_tp_mov_conta, vl_movimento,"
                                                   " ds_historico, id_motivo_conta, id_favorecido, tx_observacao, id_ofx, st_ofx"
                                                   " from mov_conta where id_mov_conta = :m"),
                                {{QStringLiteral("m"), idMovConta}});
    if (r.eof())
        return std::nullopt;
    MovimentoCC m;
    m.id = idMovConta;
    m.idConta = r[0].asInteger();
    m.data = r[1].asDate();
    m.extrato = r[2].isNull() ? QDate() : r[2].asDate();
    m.direcao = r[3].asInteger();
    m.valor = r[4].asDecimal();
    m.historico = r[5].asString().trimmed();
    m.idMotivo = r[6].asInteger();
    m.idFavorecido = r[7].asInteger();
    m.observacao = r[8].asString();
    m.idOfx = r[9].asString();
    m.doExtrato = r[10].asString() == QLatin1String("I");
    return m;
}

int GravaMovimentoCC(Transaction& tr, MovimentoCC& m)
{
    if (m.idMotivo <= 0)
        platform::ui::refuse(QStringLiteral("O Motivo do movimento é obrigatório!"));
    if (m.historico.trimmed().isEmpty())
        m.historico = platform::db::scalarOr<QString>(tr, QStringLiteral("select ds_historico from tab_motivo_conta where id_motivo_conta = :m"),
                                                      {{QStringLiteral("m"), m.idMotivo}}, QString())
                          .trimmed();
    const QVariant favorecido = m.idFavorecido > 0 ? QVariant(m.idFavorecido) : QVariant();
    if (m.id > 0) {
        platform::db::exec(tr, QStringLiteral("update mov_conta set id_favorecido = :f, id_motivo_conta = :mo, tx_observacao = :o,"
                                              " ds_historico = :h where id_mov_conta = :m"),
                           {{QStringLiteral("f"), favorecido},
                            {QStringLiteral("mo"), m.idMotivo},
                            {QStringLiteral("o"), m.observacao},
                            {QStringLiteral("h"), m.historico.left(50)},
                            {QStringLiteral("m"), m.id}});
        return m.id;
    }
    if (!m.idOfx.isEmpty() && !MovimentosConciliados(tr, m.idConta, m.idOfx).empty())
        platform::ui::refuse(QStringLiteral("Este lançamento já foi conciliado em outra estação."));
    m.id = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_CONTA_ID")));
    platform::db::exec(tr, QStringLiteral("insert into mov_conta (id_mov_conta, id_conta, dt_movimento, dt_extrato, id_motivo_conta,"
                                          " id_tp_mov_conta, no_documento, vl_movimento, ds_historico, id_favorecido, tx_observacao,"
                                          " id_mov_financ, st_ofx, id_ofx) values (:m, :c, :d, :e, :mo, :t, null, :v, :h, :f, :o,"
                                          " null, :s, :x)"),
                       {{QStringLiteral("m"), m.id},
                        {QStringLiteral("c"), m.idConta},
                        {QStringLiteral("d"), m.data},
                        {QStringLiteral("e"), m.extrato.isValid() ? QVariant(m.extrato) : QVariant()},
                        {QStringLiteral("mo"), m.idMotivo},
                        {QStringLiteral("t"), m.direcao},
                        {QStringLiteral("v"), platform::db::dec(m.valor)},
                        {QStringLiteral("h"), m.historico.left(50)},
                        {QStringLiteral("f"), favorecido},
                        {QStringLiteral("o"), m.observacao},
                        {QStringLiteral("s"), m.doExtrato ? QVariant(QStringLiteral("I")) : QVariant()},
                        {QStringLiteral("x"), m.idOfx.isEmpty() ? QVariant() : QVariant(m.idOfx)}});
    return m.id;
}

QString NomeFavorecido(Transaction& tr, int idPessoa)
{
    if (idPessoa <= 0)
        return {};
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :p"),
                                           {{QStringLiteral("p"), idPessoa}}, QString())
        .trimmed();
}

}  // namespace banking
